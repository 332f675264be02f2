// Joystick: an on-screen stick for touch screens. Its rectangle is the area
// that takes the finger (the lower left of the screen, say). A press there
// puts the stick's base under the finger; dragging moves the knob up to
// `radius` away (a share of the area's height), and the values are the
// knob's offset over the radius: -1..1 each way, 0 at the centre, length 1
// at the rim and beyond. Letting go puts it back to 0. While
// `hideUntilTouched` is set nothing is drawn until a finger is down.
//
// With `drivesAxes` the values also feed the input axes "Horizontal" and
// "Vertical" (merged with the keys and a game controller), so a character
// that reads the axes walks by the stick too.
#pragma once

#include "platform/ui/graphic.h"

namespace pouty {

class Joystick : public Graphic, public PointerReceiver {
 public:
  float radius = 0.3f;  // share of the area's height
  bool hideUntilTouched = true;
  bool drivesAxes = true;
  Color baseColor = Color(1, 1, 1, 0.25f);
  Color knobColor = Color(1, 1, 1, 0.6f);

  float Horizontal() const { return value_.x; }
  float Vertical() const { return value_.y; }
  Vector2 value() const { return value_; }
  bool touched() const { return touched_; }

  bool receivesPress() const override { return true; }
  bool receivesDrag() const override { return true; }
  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnDisable() override;
  void Draw(Renderer& r) override;

 private:
  float RadiusPixels();
  void Set(Vector2 v);
  Vector2 centre_{}, knob_{};
  Vector2 value_{};
  bool touched_ = false;
};

}  // namespace pouty
