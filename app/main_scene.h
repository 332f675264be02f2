// Assembly of the main scene from the subsystems' prefab functions.
#pragma once

namespace pouty {

class Scene;

void BuildMainScene(Scene& scene);

}  // namespace pouty
