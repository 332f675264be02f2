/*
 * Start draws the challenge, works out its code and fills the entry screen; Enter compares the
 * typed code and swaps that screen for the controls, whose Change methods act on the scene at
 * once. The game and ads controllers are looked up at the time of use, and either may be absent.
 */
#include "settings/secret_settings.h"

#include "core/game_controller.h"
#include "persistence/save_controller.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/paths.h"
#include "platform/engine/random.h"
#include "platform/engine/strings.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "scenes/room_view.h"
#include "services/social_controller.h"

namespace pouty {

pouty::GameController* SecretSettings::Game() const {
  return GameController ? GameController : GameController::Instance;
}

pouty::SocialController* SecretSettings::Social() const {
  return SocialController ? SocialController : SocialController::i;
}

void SecretSettings::Start() {
  if (!unlockGiven) {
    std::string error;
    unlock = DeveloperUnlock::Load(Paths::ContentDir() / "data" / "developer_panel.yaml", &error);
    if (!unlock.usable) Log::Error(Cat("The developer panel stays locked: ", error));
  }
  // Four digits, 1000 to 9999. The code has to come from this same number, the one the entry
  // screen shows.
  pass_ = Random::Range(1000, 10000);
  key_ = unlock.CodeFor(pass_);
  if (GeneratedPass) GeneratedPass->text = ToString(pass_);
  if (PassVersion) PassVersion->text = ToString(unlock.version);
  if (EnterPanel) EnterPanel->SetActive(true);
  if (DebugPanel) DebugPanel->SetActive(false);
  // Home is taken here, before a slider has moved her, in the units Move writes later: the
  // anchored position if she has a rectangle, the local position otherwise.
  if (Tsundere) {
    auto* rt = Tsundere->GetComponent<RectTransform>();
    const Vector2 a = rt ? rt->anchoredPosition() : Vector2{};
    home_ = rt ? Vector3{a.x, a.y, 0} : Tsundere->transform.localPosition;
  }
  // What is in effect: the ads controller's flag (the file's main variable)
  // and the boost the game state runs with.
  SaveController* save = SaveController::Instance;
  const class SocialController* social = Social();
  // Set without notifying, or filling the switch would run ChangeAds and write the save. Without
  // an ads controller the stored value counts, true when absent; with no save either, the switch
  // is off.
  if (AdsToggle) AdsToggle->SetIsOnWithoutNotify(social ? social->ShowAds : save && save->GetBool("ShowAds", true));
  const class GameController* game = Game();
  const bool boost = game && game->Started() ? game->Boost : save && save->GetBool("Boost", false);
  if (BoostTotggle) BoostTotggle->SetIsOnWithoutNotify(boost);
}

void SecretSettings::Enter() {
  if (!ConsentToggle || !ConsentToggle->isOn() || !Key) return;
  auto code = DeveloperUnlock::ParseCode(Key->text());
  // A negative key_, its value before Start, matches no code. On a mismatch the entry screen
  // simply stays.
  if (!code || key_ < 0 || *code != key_) return;
  if (EnterPanel) EnterPanel->SetActive(false);
  if (DebugPanel) DebugPanel->SetActive(true);
}

void SecretSettings::ChangeSize(float s) {
  if (Tsundere) Tsundere->transform.localScale = {s, s, s};
}

void SecretSettings::ChangeHeadSize(float s) {
  if (Head) Head->transform.localScale = {s, s, s};
}

void SecretSettings::ChangeBreastSize(float s) {
  if (Breast) Breast->transform.localScale = {s, s, s};
}

// Offsets from where she stands, so the sliders' middle is her place. On
// the interface she is placed by her rectangle, which the layout keeps.
void SecretSettings::Move(int axis, float offset) {
  if (!Tsundere) return;
  // In her room the room places her every pass: it takes the offset.
  if (auto* room = Tsundere->GetComponentInParent<RoomView>(); room && room->Character) {
    (axis == 0 ? room->characterOffset.x : room->characterOffset.y) = offset;
    return;
  }
  if (auto* rt = Tsundere->GetComponent<RectTransform>()) {
    // The chosen axis is set from home, not from where she is now, so slider moves don't add up:
    // home x 100 with offsets 50 and then 60 ends at 160. The other axis keeps its value.
    Vector2 p = rt->anchoredPosition();
    (axis == 0 ? p.x : p.y) = (axis == 0 ? home_.x : home_.y) + offset;
    rt->SetAnchoredPosition(p);
    return;
  }
  Vector3 p = Tsundere->transform.localPosition;
  (axis == 0 ? p.x : p.y) = (axis == 0 ? home_.x : home_.y) + offset;
  Tsundere->transform.localPosition = p;
}

void SecretSettings::ChangeX(float x) { Move(0, x); }
void SecretSettings::ChangeY(float y) { Move(1, y); }

void SecretSettings::ChangeColor(Color c) {
  for (Image* image : Body)
    if (image) image->color = c;
}

void SecretSettings::ChangeAds(bool state) {
  if (class SocialController* social = Social()) {
    // The flag is true while either banner call runs and takes the new state afterwards, so code
    // inside those calls that reads it sees ads as on.
    social->ShowAds = true;
    if (state) social->ShowBanner();
    else social->HideBanner();
    social->ShowAds = state;
  }
  if (SaveController* save = SaveController::Instance) save->SetBoolWithMainVariables("ShowAds", state);
}

void SecretSettings::ChangeBoost(bool state) {
  if (SaveController* save = SaveController::Instance) save->SetBool("Boost", state);
  if (class GameController* game = Game()) game->Boost = state;
}

}  // namespace pouty
