// ScrollRect: a scroll view. Dragging inside it or turning the wheel over it
// moves `content` within `viewport` (its own rectangle unless set; give the
// viewport a RectMask2D to clip). Content is kept covering the viewport:
// it cannot be pulled past its ends, and content shorter than the viewport
// stays at its start (top or left).
#pragma once

#include "platform/engine/component.h"
#include "platform/ui/graphic.h"

namespace pouty {

class RectTransform;

class ScrollRect : public Component, public PointerReceiver {
 public:
  RectTransform* content = nullptr;
  RectTransform* viewport = nullptr;
  bool horizontal = false, vertical = true;
  float scrollSensitivity = 60.f;  // canvas units per wheel step

  // Vertical: 1 with the top shown, 0 with the bottom; horizontal: 0 at the left end.
  float verticalNormalizedPosition();
  float horizontalNormalizedPosition();
  // Moves the content so that verticalNormalizedPosition() reads `v` (0: the bottom shown).
  void SetVerticalNormalizedPosition(float v);
  // Moves the content by `units` canvas units (positive: towards its end, down).
  void ScrollBy(float units);

  bool receivesPress() const override { return false; }
  bool receivesDrag() const override { return true; }
  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnScroll(const PointerEvent& e, float wheelY) override;
  void LateUpdate() override;
  // Pulls the content back inside its limits.
  void Clamp();

 private:
  RectTransform* View();
  Vector2 startContent_{};
  Vector2 startPointer_{};
};

}  // namespace pouty
