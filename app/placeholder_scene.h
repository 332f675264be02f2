// The placeholder main scene: a camera, and a canvas with a panel holding a
// greeting, a picture, a button that counts taps, and a slider with its
// value. It shows the front end working until the real scenes take over.
#pragma once

namespace pouty {

class GameObject;
class Scene;

// Builds "Placeholder" (camera and canvas) under `parent` (a root when null).
GameObject* BuildPlaceholderScene(Scene& scene, GameObject* parent);

}  // namespace pouty
