// GUIController: the always-visible HUD of the main scene. The money counter
// follows the real balance with a delay and a counting animation; the
// relationship bar and its label ("MAX" at the top) follow the level; every
// change of money gets a floating pop-up (MoneyText); it also runs the shop's
// buy button, the windows hidden while the shop is open, the new-level
// announcement, and the settings button, whose rapid presses open the
// developer panel. Its scripted reactions live in the GUI story flowchart,
// whose object stays inactive except while one of its blocks is started.
//
// The rules are headless: the counter moves in FixedUpdate, the widgets are
// filled in OnGUI, and every widget reference may be missing. BuildHud
// (scenes/hud.h) makes the whole tree.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/routine.h"

namespace pouty {

class Button;
class Flowchart;
class GameController;
class GameObject;
class Image;
class MoneyText;
class RectTransform;
class RelationLevelController;
class Text;

class GUIController : public Component {
 public:
  static GUIController* Instance;

  // Null ones fall back to the scene's instances.
  GameController* gameController = nullptr;
  RelationLevelController* relationLevelController = nullptr;
  Flowchart* FlowchartGUI = nullptr;
  RectTransform* MoneyParent = nullptr;
  GameObject* MoneySpawner = nullptr;
  // Makes a fresh pop-up under the given object (the template).
  std::function<MoneyText*(GameObject*)> MoneyTemplate;
  Image* RelationsLevel = nullptr;
  Text* RelationsLevelText = nullptr;
  Text* BalanceText = nullptr;
  Button* ByButton = nullptr;
  GameObject* DialogueBox = nullptr;
  GameObject* ChoiceBox = nullptr;
  GameObject* NewContentWindow = nullptr;
  GameObject* SettingsPanel = nullptr;
  GameObject* DebugSettingsPanel = nullptr;

  // The counter's step for a shortfall `gap` (> 0) or an excess (> 0).
  static int GainStep(double gap);
  static int LossStep(double excess);

  double visibleBalance() const { return visibleBalance_; }
  int secretClicks() const { return SecretMenu; }

  void SpawnMoney(int delta);
  void ShowByButton(int price, bool enabled);
  void HideByButton();
  void OnOpenShop();
  void OnCloseShop();
  void UpdateRelationLevel(int i);
  void ExecuteGUIBlock(const std::string& title);
  void OnSettingsClick();

  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;
  void OnGUI() override;
  void OnDestroy() override;

 private:
  Routine changeBalance(float delay);
  GameController* Game() const;
  RelationLevelController* Relations() const;

  // Double: a float counter stops short of the balance from about two million
  // up, where a step of 0.08 no longer changes it.
  double visibleBalance_ = 0;
  bool hasDelayRoutine = false;
  bool canChange = false;
  int SecretMenu = 0;
  double LastSettingsClick = -1;
};

}  // namespace pouty
