// SecretSettings: the developer panel, opened by a run of rapid presses on
// the settings button (GUIController::OnSettingsClick). Its entry screen
// shows the panel version and a random four-digit challenge; with the
// consent switch on, the code for that challenge (DeveloperUnlock) opens the
// controls: ads and the money boost on or off (both stored in the save
// file), and Nika's size, head and breast scale, position and colour, which
// last until the scene is built again.
//
// The ads switch is stored together with the ads controller's own flag in
// one write, and the panel shows the flag in effect.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "settings/developer_unlock.h"

namespace pouty {

class GameController;
class GameObject;
class Image;
class InputField;
class SocialController;
class Text;
class Toggle;

class SecretSettings : public Component {
 public:
  Toggle* ConsentToggle = nullptr;
  Text* PassVersion = nullptr;
  Text* GeneratedPass = nullptr;
  InputField* Key = nullptr;
  GameObject* EnterPanel = nullptr;
  GameObject* DebugPanel = nullptr;
  pouty::GameController* GameController = nullptr;  // null: the scene's instance
  Toggle* BoostTotggle = nullptr;
  pouty::SocialController* SocialController = nullptr;  // null: the scene's instance
  Toggle* AdsToggle = nullptr;
  GameObject* Tsundere = nullptr;
  GameObject* Head = nullptr;
  GameObject* Breast = nullptr;
  std::vector<Image*> Body;
  // Set before Start: the rule (tests); otherwise content/data/developer_panel.yaml.
  DeveloperUnlock unlock;
  bool unlockGiven = false;

  int challenge() const { return pass_; }
  int expectedCode() const { return key_; }

  void Enter();
  void ChangeSize(float s);
  void ChangeHeadSize(float s);
  void ChangeBreastSize(float s);
  void ChangeX(float x);
  void ChangeY(float y);
  void ChangeAds(bool state);
  void ChangeBoost(bool state);
  void ChangeColor(Color c);

  void Start() override;

 private:
  pouty::GameController* Game() const;
  pouty::SocialController* Social() const;
  void Move(int axis, float offset);
  int pass_ = 0;
  int key_ = -1;
  Vector3 home_{};
};

}  // namespace pouty
