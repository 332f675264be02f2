/*
 * Mirrors the on flag in the graphic's enabled state; a click goes through SetIsOn, which notifies
 * listeners after that update.
 */
#include "platform/ui/toggle.h"

namespace pouty {

void Toggle::SetIsOnWithoutNotify(bool on) {
  on_ = on;
  if (graphic) graphic->SetEnabled(on_);
}

void Toggle::SetIsOn(bool on) {
  if (on == on_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(on_);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (interactable && isActiveAndEnabled()) SetIsOn(!on_);
}

void Toggle::OnGUI() {
  Selectable::OnGUI();
  // Repeated each pass so a graphic assigned later also follows the flag.
  if (graphic) graphic->SetEnabled(on_);
}

}  // namespace pouty
