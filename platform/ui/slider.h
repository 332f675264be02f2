// Slider: a value between minValue and maxValue, set by pressing or dragging
// along it (along the handle's track when it has a handle). fillRect (stretched from the start to the value) and
// handleRect (at the value) are optional children it keeps placed.
// SetValue reports a change through onValueChanged; SetValueWithoutNotify
// does not.
#pragma once

#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace pouty {

class RectTransform;

class Slider : public Selectable {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  Direction direction = Direction::LeftToRight;
  RectTransform* fillRect = nullptr;
  RectTransform* handleRect = nullptr;
  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  bool receivesDrag() const override { return true; }
  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnGUI() override;

 private:
  float Clean(float v) const;
  void SetFromPointer(Vector2 screen);
  void PlaceParts();
  float value_ = 0;
};

}  // namespace pouty
