#include "effects/drag_and_drop.h"

#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

namespace pouty {

Vector2 PointerScreenPosition() {
  if (Input::touchCount() > 0) return Input::GetTouch(0).position;
  return Input::mousePosition();
}

void DragAndDrop::Awake() { sprite_ = gameObject()->GetComponent<SpriteRenderer>(); }

void DragAndDrop::OnPointerEnter(const PointerEvent&) {
  if (sprite_) sprite_->color = Color{0.5f, 0.5f, 0.5f, 1};
}

void DragAndDrop::OnPointerExit(const PointerEvent&) {
  if (sprite_) sprite_->color = Color::White();
}

void DragAndDrop::OnPointerDown(const PointerEvent&) {
  Camera* cam = Camera::main();
  if (!cam) return;
  distance_ = Vector3::Distance(gameObject()->transform.position(), cam->gameObject()->transform.position());
  dragging_ = true;
}

void DragAndDrop::OnPointerUp(const PointerEvent&) { dragging_ = false; }

void DragAndDrop::Update() {
  if (!dragging_) return;
  Camera* cam = Camera::main();
  if (!cam) return;
  // The camera is orthographic: its rays all run along its axis, so the
  // point `distance` along the one under the pointer is straight ahead of
  // the pointer's world point.
  Vector2 p = PointerScreenPosition();
  gameObject()->transform.SetPosition(cam->ScreenToWorldPoint({p.x, p.y, distance_}));
}

}  // namespace pouty
