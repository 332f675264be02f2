/*
 * Builds the HUD's reward button and rewrites its caption on every OnGUI from the state of the
 * shared SocialController. That controller should exist before BuildRewardButton runs: otherwise
 * the button is left disabled and is not handed over.
 */
#include "services/reward_button.h"

#include <algorithm>

#include "core/relation_level_controller.h"
#include "platform/engine/game_object.h"
#include "platform/engine/strings.h"
#include "platform/engine/time.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/scene_widgets.h"
#include "services/social_controller.h"

namespace pouty {

void RewardButton::OnGUI() {
  SocialController* social = SocialController::i;
  if (!Label || !button || !social) return;
  if (button->interactable) {
    const RelationLevelController* rel = RelationLevelController::Instance;
    // A missing relation controller or a negative level counts as level 0.
    Label->text = Cat("+", SocialController::RewardFor(rel ? std::max(0, rel->RelationLevel) : 0));
    return;
  }
  const int64_t now = Time::UnixTime();
  const int64_t left = std::max<int64_t>(0, social->lastRewardedTime + SocialController::kRewardLockSeconds - now);
  // The countdown needs a reward that was really given, not one dated in the future because the
  // clock was set back.
  if (social->lastRewardedTime > 0 && social->lastRewardedTime <= now && social->startUnlockTimer) {
    // 125 seconds left give m = 2 and s = 5, shown as "2:05".
    const int64_t m = left / 60, s = left % 60;
    Label->text = Cat(m, ":", s < 10 ? "0" : "", s);
  } else {
    Label->text.clear();  // not ready yet: the faded icon says enough
  }
}

RewardButton* BuildRewardButton(GameObject* hud) {
  Button* b = ui_kit::IconButton(hud, "RewardButton", "art/ui/reward.svg", 120, [] {
    if (SocialController::i) SocialController::i->OnRewardClick();
  });
  RectOf(b->gameObject())->Place({0, 1}, {40, -190}, {120, 120}, {0, 1});
  GameObject* label = b->gameObject()->CreateChild("Label");
  RectOf(label)->Place({1, 0.5f}, {16, 0}, {200, 90}, {0, 0.5f});
  auto* view = b->gameObject()->AddComponent<RewardButton>();
  view->button = b;
  view->Label = ui_kit::Label(label, "", 52, TextAnchor::MiddleLeft);
  if (SocialController* s = SocialController::i) {
    // Assigned first, so that LockButton has this button to work on.
    s->RewardedButton = b;
    s->LockButton();
  } else {
    b->interactable = false;
  }
  return view;
}

}  // namespace pouty
