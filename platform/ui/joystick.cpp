/*
 * A press sets the base, drags move the knob, and release or disabling returns the value to zero.
 * Each change goes through Set, which keeps the value and the input axes in step.
 */
#include "platform/ui/joystick.h"

#include <algorithm>

#include "platform/engine/input.h"
#include "platform/render/renderer.h"
#include "platform/ui/rect_transform.h"

namespace pouty {

float Joystick::RadiusPixels() {
  RectTransform* rt = rectTransform();
  // At least one pixel, because OnDrag divides by it.
  return rt ? std::max(rt->ScreenRect().h * radius, 1.f) : 1.f;
}

void Joystick::Set(Vector2 v) {
  value_ = v;
  if (drivesAxes) Input::SetScreenStick(v);
}

void Joystick::OnPointerDown(const PointerEvent& e) {
  touched_ = true;
  centre_ = knob_ = e.position;
  Set({0, 0});
}

void Joystick::OnDrag(const PointerEvent& e) {
  if (!touched_) return;
  float rad = RadiusPixels();
  Vector2 d = e.position - centre_;
  float len = d.magnitude();
  // With a radius of 50, a drag of (80, 0) is cut to (50, 0) and gives the value (1, 0).
  if (len > rad) d = d * (rad / len);
  knob_ = centre_ + d;
  Set(d / rad);
}

void Joystick::OnPointerUp(const PointerEvent&) {
  touched_ = false;
  Set({0, 0});
}

void Joystick::OnDisable() {
  // A stick already at rest writes nothing, leaving the shared screen stick alone.
  if (touched_ || !(value_ == Vector2{})) Set({0, 0});
  touched_ = false;
}

void Joystick::Draw(Renderer& r) {
  if (hideUntilTouched && !touched_) return;
  float rad = RadiusPixels();
  Vector2 c = touched_ ? centre_ : rectTransform()->ScreenRect().center();
  Vector2 k = touched_ ? knob_ : c;
  Color tint = drawColor();
  auto mul = [&tint](Color a) { return Color(a.r * tint.r, a.g * tint.g, a.b * tint.b, a.a * tint.a); };
  r.FillRect({c.x - rad, c.y - rad, 2 * rad, 2 * rad}, mul(baseColor), rad);
  float kr = rad * 0.45f;
  r.FillRect({k.x - kr, k.y - kr, 2 * kr, 2 * kr}, mul(knobColor), kr);
}

}  // namespace pouty
