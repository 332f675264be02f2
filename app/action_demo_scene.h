// The action demo (`pouty --scene ActionDemo`): the platform's action-game
// pieces in one room. An animated walker crosses a tiled room by the keys,
// a game controller or the on-screen joystick (press anywhere in the lower
// left), leaves a trail, and cheers with a burst of sparks on Space or a tap;
// the camera follows it within the room's walls.
#pragma once

namespace pouty {

class Scene;
class GameObject;

GameObject* BuildActionDemoScene(Scene& scene);

}  // namespace pouty
