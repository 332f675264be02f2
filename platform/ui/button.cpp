/*
 * Passes a click on to onClick only while the button is interactable, active and enabled.
 */
#include "platform/ui/button.h"

namespace pouty {

void Button::OnPointerClick(const PointerEvent&) {
  if (interactable && isActiveAndEnabled()) onClick.Invoke();
}

}  // namespace pouty
