// DragAndDrop: lets the player drag its object with the pointer. The
// object's sprite greys while the pointer is over it; while pressed, the
// object follows the pointer at the distance it had from the main camera.
// The object needs a hit area (a collider) to receive the pointer.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace pouty {

class SpriteRenderer;

class DragAndDrop : public Component {
 public:
  bool dragging() const { return dragging_; }

  void Awake() override;
  void Update() override;
  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;

 private:
  SpriteRenderer* sprite_ = nullptr;
  bool dragging_ = false;
  float distance_ = 0;
};

// The pointer's screen position: the first touch, else the mouse.
Vector2 PointerScreenPosition();

}  // namespace pouty
