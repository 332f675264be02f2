// ActionDemoWalker: the action demo's character. It walks by the input axes
// (arrow keys, WASD, a game controller or the on-screen joystick) at `speed`
// world units a second, stops at blocked cells of its room, faces the way it
// goes, tells its animator whether it walks, and on Space (or a tap on the
// character) cheers and throws a burst of sparks. Its trail and sparks are
// children it finds by name ("Trail", "Sparks").
//
// It logs "ActionDemo: moved" once it is a cell away from where it began,
// "ActionDemo: trail alive" once its trail has grown and "ActionDemo:
// particles alive" after a burst, and "ActionDemo: moved, trail and particles
// alive" the first frame all three hold at once, so a scenario can tell the
// demo works.
#pragma once

#include <functional>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace pouty {

class Animator;
class ParticleSystem;
class TrailRenderer;

class ActionDemoWalker : public Component {
 public:
  float speed = 4;
  // Whether the cell (x, y) stops the character; cells are one unit, centred
  // on whole coordinates.
  std::function<bool(int x, int y)> blocked;

  void Cheer();

  void Start() override;
  void Update() override;
  void OnPointerClick(const PointerEvent&) override { Cheer(); }

 private:
  bool Free(Vector2 p) const;
  Animator* animator_ = nullptr;
  ParticleSystem* sparks_ = nullptr;
  TrailRenderer* trail_ = nullptr;
  Vector2 start_{};
  bool saidMoved_ = false, saidTrail_ = false, saidSparks_ = false, saidAll_ = false;
};

}  // namespace pouty
