/*
 * Places a trophy button in the HUD's top right corner; the shared controller is looked up at each
 * tap, so it may appear after the button.
 */
#include "services/services_prefab.h"

#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "scenes/scene_widgets.h"
#include "services/social_controller.h"

namespace pouty {

Button* BuildServicesButton(GameObject* hud) {
  Button* b = ui_kit::IconButton(hud, "ServicesButton", "art/ui/trophy.svg", 110, [] {
    if (SocialController::i) SocialController::i->ShowAchievements();
  });
  RectOf(b->gameObject())->Place({1, 1}, {-40, -300}, {110, 110}, {1, 1});
  return b;
}

}  // namespace pouty
