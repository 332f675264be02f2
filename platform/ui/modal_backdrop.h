// ModalBackdrop: the dim behind a ModalWindow. It covers the whole screen
// and takes every tap that misses its window (the window's own widgets are
// drawn over it and take theirs first).
#pragma once

#include "platform/ui/graphic.h"

namespace pouty {

class ModalBackdrop : public Graphic, public PointerReceiver {
 public:
  ModalBackdrop() { color = {0.08f, 0.05f, 0.06f, 0.45f}; }
  void Draw(Renderer& r) override;
  bool HitTest(Vector2 screenPoint) override;
  void OnPointerClick(const PointerEvent&) override;
};

}  // namespace pouty
