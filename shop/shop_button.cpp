/*
 * Rechecks on every OnGUI call whether the shop button may be pressed.
 */
#include "shop/shop_button.h"

#include "platform/engine/game_object.h"
#include "platform/ui/button.h"

namespace pouty {
namespace {
bool On(const GameObject* o) { return o && o->activeSelf(); }
}  // namespace

bool ShopButton::CanShow() const {
  // Both objects must be active to block the button; a null one counts as off.
  if (On(SayDialog2GO) && On(SayDialog2)) return false;
  if (On(ButtonsGroup) && On(MenuTimer)) return false;
  return true;
}

void ShopButton::OnGUI() {
  if (Button) Button->interactable = CanShow();
}

}  // namespace pouty
