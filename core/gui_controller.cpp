/*
 * Animates and fills the HUD from the game state, which it reads and never changes. FixedUpdate
 * moves the shown balance toward the real one once a delay routine has opened the way, and OnGUI
 * copies that number and the relationship progress into the widgets. The other methods answer
 * single events such as a payment, an offer, the shop or a new level, partly by running blocks of
 * the GUI flowchart.
 */
#include "core/gui_controller.h"

#include <cmath>

#include "core/game_controller.h"
#include "core/money_text.h"
#include "core/relation_level_controller.h"
#include "platform/audio/sound_effects.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/settings.h"
#include "platform/engine/strings.h"
#include "platform/engine/time.h"
#include "platform/story/flowchart.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace pouty {

GUIController* GUIController::Instance = nullptr;

void GUIController::Awake() { Instance = this; }

void GUIController::OnDestroy() {
  // Leaves the pointer alone when another HUD has already replaced this one.
  if (Instance == this) Instance = nullptr;
}

// Deactivation ends the delay routine; without this the counter would wait
// for a routine that no longer exists and never move again.
void GUIController::OnEnable() {
  hasDelayRoutine = false;
  canChange = false;
}

GameController* GUIController::Game() const { return gameController ? gameController : GameController::Instance; }

RelationLevelController* GUIController::Relations() const {
  return relationLevelController ? relationLevelController : RelationLevelController::Instance;
}

// The step shrinks as the gap closes, so a large gain runs fast and settles slowly. FixedUpdate
// turns a step into four times as many coins per second: a gap of 300 gives step 100, or 400 coins
// a second, and the last 10 coins pass at 4 a second.
int GUIController::GainStep(double g) {
  if (g <= 10) return 1;
  if (g <= 50) return 5;
  if (g <= 100) return 10;
  if (g <= 200) return 50;
  if (g <= 600) return 100;
  if (g <= 1000) return 200;
  if (g <= 2000) return 500;
  return 1000;
}

// Losses count down at no more than 200 coins a second, however large they are.
int GUIController::LossStep(double h) {
  if (h <= 10) return -1;
  if (h <= 100) return -5;
  if (h <= 200) return -10;
  return -50;
}

// Moves nothing itself; it only opens canChange after the wait, and FixedUpdate does the counting.
Routine GUIController::changeBalance(float delay) {
  hasDelayRoutine = true;
  co_await Wait::Seconds(delay);
  canChange = true;
}

void GUIController::FixedUpdate() {
  GameController* game = Game();
  // Without a game controller the target is 0.
  double real = game ? game->CurrentBalance() : 0;
  int step = 0;
  if (visibleBalance_ != real) {
    step = visibleBalance_ < real ? GainStep(real - visibleBalance_) : LossStep(visibleBalance_ - real);
    // One delay serves a whole run of changes: those that arrive during the wait or the counting
    // start no second routine.
    if (!hasDelayRoutine) {
      hasDelayRoutine = true;
      StartRoutine(changeBalance(GameController::CHANGE_BALANCE_COOLDOWN));
    }
  } else if (canChange) {
    // The counter has arrived, so both flags are cleared and the next change waits out the delay
    // again.
    hasDelayRoutine = false;
    canChange = false;
  }
  if (canChange) {
    visibleBalance_ += static_cast<double>(step) * Time::fixedDeltaTime() * 4;
    // Fractional steps would seldom land exactly on the balance, and the inequality above would
    // then hold on; the last stretch under 2 coins is therefore jumped.
    if (std::fabs(real - visibleBalance_) < 2) visibleBalance_ = real;
  }
}

void GUIController::OnGUI() {
  // Truncation hides the fractions of the animation: 119.9 is shown as 119.
  if (BalanceText) BalanceText->text = Cat(static_cast<int64_t>(std::trunc(visibleBalance_)), "  ");
  RelationLevelController* rel = Relations();
  // Until the game state has started (the first-start consent runs before
  // it) the level is not known yet: level 0 and an empty bar, not -1 and full.
  GameController* started = Game();
  if (!rel || !started || !started->Started()) {
    if (RelationsLevel) RelationsLevel->fillAmount = 0;
    if (RelationsLevelText) RelationsLevelText->text = ToString(0);
    return;
  }
  if (RelationsLevel) {
    GameController* game = Game();
    double total = game ? game->TotalBalance() : 0;
    // The bar shows the progress inside the current level: with a total of 150 between ranges 100
    // and 300 it is a quarter full.
    double cur = rel->CurrentRelationsRange(), next = rel->NextRelationsRange();
    // Both ranges are equal at the top level: the bar is full there.
    double fill = next > cur ? (total - cur) / (next - cur) : 1.0;
    // The total can pass the next range before the level has been worked out again, so the fill is
    // held within 0 and 1.
    RelationsLevel->fillAmount = static_cast<float>(std::clamp(fill, 0.0, 1.0));
  }
  if (RelationsLevelText) {
    RelationsLevelText->text = rel->RelationLevel >= rel->MaxRelationLevel() ? std::string("MAX")
                                                                              : ToString(rel->RelationLevel);
  }
}

// Takes the amount after the boost, as ChangeBalance passes it. Zero counts as positive for the
// text, giving "+0", but plays no coin sound.
void GUIController::SpawnMoney(int delta) {
  bool positive = delta >= 0;
  if (delta > 0) SoundEffects::Play("sounds/coin.wav");
  std::string text = positive ? Cat("+", delta) : ToString(delta);
  // Without a money area the pop-up is made under the HUD's own object.
  GameObject* holder = MoneyParent ? MoneyParent->gameObject() : gameObject();
  MoneyText* pop = MoneyTemplate ? MoneyTemplate(holder) : BuildMoneyText(holder);
  if (!pop) return;
  Vector3 from = MoneySpawner ? MoneySpawner->transform.position() : Vector3{};
  pop->Init(MoneyParent, from, text, positive);
}

void GUIController::ShowByButton(int price, bool enabled) {
  // The price must be in the flowchart before the block runs, or the block would read that of the
  // previous offer.
  if (FlowchartGUI) FlowchartGUI->SetIntegerVariable("price", price);
  if (ByButton) ByButton->interactable = enabled;
  ExecuteGUIBlock("ByButton");
  if (ByButton) ByButton->gameObject()->SetActive(true);
}

void GUIController::HideByButton() {
  if (ByButton) ByButton->gameObject()->SetActive(false);
}

void GUIController::OnOpenShop() {
  if (DialogueBox) DialogueBox->SetActive(false);
  if (ChoiceBox) ChoiceBox->SetActive(false);
  HideByButton();
}

// Brings back the two boxes but not the buy button, which stays hidden until the next
// ShowByButton.
void GUIController::OnCloseShop() {
  if (DialogueBox) DialogueBox->SetActive(true);
  if (ChoiceBox) ChoiceBox->SetActive(true);
}

// Announces whatever level it is given without comparing it to the last one; the caller decides
// whether there is a change to show.
void GUIController::UpdateRelationLevel(int i) {
  if (FlowchartGUI) FlowchartGUI->SetIntegerVariable("relationLevel", i);
  ExecuteGUIBlock("UpdateRelationsLevel");
  if (NewContentWindow) NewContentWindow->SetActive(true);
  SoundEffects::Play("sounds/level_up.wav");
}

// The GUI flowchart's blocks are instant reactions: whatever a block does
// before its first wait is all it does, since its object goes inactive again.
void GUIController::ExecuteGUIBlock(const std::string& title) {
  if (!FlowchartGUI) return;
  GameObject* o = FlowchartGUI->gameObject();
  o->SetActive(true);
  FlowchartGUI->ExecuteBlock(title);
  o->SetActive(false);
}

void GUIController::OnSettingsClick() {
  if (SettingsPanel) SettingsPanel->SetActive(!SettingsPanel->activeSelf());
  const Settings& s = Settings::Get();
  double now = Time::time();
  // The time is taken from the press that began the series, since later presses do not move it; -1
  // means no press yet.
  if (LastSettingsClick >= 0 && now - LastSettingsClick <= s.dev_panel_click_interval) {
    ++SecretMenu;
    // The first press sets the count to 0, so with a setting of 5 the panel opens on the seventh
    // press.
    if (SecretMenu > s.dev_panel_click_count) {
      // The toggle above may just have opened the normal panel, so it is closed explicitly.
      if (SettingsPanel) SettingsPanel->SetActive(false);
      if (DebugSettingsPanel) DebugSettingsPanel->SetActive(true);
    }
  } else {
    SecretMenu = 0;
    LastSettingsClick = now;
  }
}

}  // namespace pouty
