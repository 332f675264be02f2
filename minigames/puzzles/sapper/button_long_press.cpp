#include "minigames/puzzles/sapper/button_long_press.h"

#include "platform/engine/events.h"
#include "platform/engine/input.h"
#include "platform/engine/time.h"
#include "platform/ui/rect_transform.h"

namespace pouty {

bool ButtonLongPress::Over(Vector2 screen) {
  auto* rect = gameObject()->GetComponent<RectTransform>();
  return !rect || rect->ScreenRect().Contains(screen);
}

bool ButtonLongPress::PointerPosition(Vector2* at) const {
  if (pointer_ == Input::kMouseFinger) {
    *at = Input::mousePosition();
    return true;
  }
  for (const Touch& t : Input::touches())
    if (t.fingerId == pointer_) {
      *at = t.position;
      return true;
    }
  return false;
}

void ButtonLongPress::OnPointerDown(const PointerEvent& e) {
  if (e.button != 0) return;
  pressing_ = true;
  pointer_ = e.pointerId;
  held = false;
  elapsed_ = 0;
}

void ButtonLongPress::OnPointerUp(const PointerEvent& e) {
  if (!pressing_ || e.pointerId != pointer_) return;
  pressing_ = false;
  if (!held && Over(e.position)) onClick.Invoke();
}

void ButtonLongPress::OnPointerExit(const PointerEvent& e) {
  // The mouse leaving the widget while its button is down ends the press;
  // a finger's exit comes after its release, which already decided.
  if (pressing_ && e.pointerId == pointer_) pressing_ = false;
}

void ButtonLongPress::Update() {
  if (!pressing_) return;
  // A finger slid off the widget gives up the press: the widget gets no
  // exit for a finger until it lifts.
  if (Vector2 at; PointerPosition(&at) && !Over(at)) {
    pressing_ = false;
    return;
  }
  elapsed_ += Time::deltaTime();
  if (!held && elapsed_ >= holdTime) {
    held = true;
    onLongPress.Invoke();
  }
}

}  // namespace pouty
