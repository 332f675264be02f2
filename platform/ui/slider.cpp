/*
 * Keeps a clamped value and mirrors it in the anchors of the fill and the handle. Pointer input
 * passes through SetFromPointer and SetNormalizedValue to SetValue, which notifies listeners if
 * the cleaned value differs. PlaceParts also runs each OnGUI, which picks up direct writes to the
 * limits or the direction.
 */
#include "platform/ui/slider.h"

#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/ui/rect_transform.h"

namespace pouty {

float Slider::Clean(float v) const {
  // Ordered here because minValue may be the larger one.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = Mathf::Clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  return v;
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Clean(v);
  PlaceParts();
}

void Slider::SetValue(float v) {
  float nv = Clean(v);
  // Compared after cleaning: with whole numbers, 3.3 becomes 3 and reports nothing if the value is
  // already 3.
  if (nv == value_) return;
  value_ = nv;
  PlaceParts();
  onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  // Equal limits leave no range to measure in, so the value counts as the start.
  return maxValue == minValue ? 0.f : Mathf::InverseLerp(minValue, maxValue, value_);
}

void Slider::SetNormalizedValue(float t) { SetValue(Mathf::LerpUnclamped(minValue, maxValue, Mathf::Clamp01(t))); }

void Slider::SetFromPointer(Vector2 screen) {
  if (!interactable) return;
  // The handle travels within its parent (the track); the value follows it.
  RectTransform* area = handleRect ? handleRect->parentRect() : fillRect ? fillRect->parentRect() : nullptr;
  RectF r = (area ? area : RectOf(gameObject()))->ScreenRect();
  bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  float t = horizontal ? (r.w > 0 ? (screen.x - r.x) / r.w : 0) : (r.h > 0 ? (screen.y - r.y) / r.h : 0);
  // On a track from 100 to 300, a pointer at 150 gives 0.25, or 0.75 from right to left.
  if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1 - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEvent& e) {
  Selectable::OnPointerDown(e);
  SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEvent& e) { SetFromPointer(e.position); }

void Slider::PlaceParts() {
  float t = normalizedValue();
  bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  int axis = horizontal ? 0 : 1;
  auto set = [axis](Vector2& v, float x) { (axis == 0 ? v.x : v.y) = x; };
  // Only anchors on the slider's axis change. At 0.25 a reversed slider fills 0.75 to 1, with its
  // handle at 0.75.
  if (fillRect) {
    set(fillRect->anchorMin, reversed ? 1 - t : 0);
    set(fillRect->anchorMax, reversed ? 1 : t);
  }
  if (handleRect) {
    float at = reversed ? 1 - t : t;
    set(handleRect->anchorMin, at);
    set(handleRect->anchorMax, at);
  }
}

void Slider::OnGUI() {
  Selectable::OnGUI();
  PlaceParts();
}

}  // namespace pouty
