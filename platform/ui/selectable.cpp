/*
 * Derives one tint from the control's flags and sets it on the target graphic each OnGUI, so
 * changing a flag needs no repaint call.
 */
#include "platform/ui/selectable.h"

#include "platform/engine/game_object.h"

namespace pouty {

Graphic* Selectable::Target() {
  if (!targetGraphic) targetGraphic = gameObject()->GetComponent<Graphic>();
  return targetGraphic;
}

Color Selectable::StateColor() const {
  if (!interactable) return colors.disabled;
  if (pressed_) return colors.pressed;
  if (hovered_) return colors.highlighted;
  return colors.normal;
}

void Selectable::OnDisable() {
  // Pointer events skip disabled components, so a release or exit could be missed and leave these
  // set.
  hovered_ = pressed_ = false;
  if (Graphic* g = Target()) g->SetTint(StateColor());
}

void Selectable::OnGUI() {
  if (Graphic* g = Target()) g->SetTint(StateColor());
}

}  // namespace pouty
