// SettingsHotkey: Esc opens the player's settings when nothing else wants
// the key: no pop-up window (the history, the shop and the settings are
// ones), no mini-game on screen and no full-screen house ad. It takes the
// press through ModalWindow::TakeEscape, so the press that closes a window
// never opens the settings as well, whichever runs first in the frame.
#pragma once

#include <vector>

#include "platform/engine/component.h"

namespace pouty {

class GameObject;

class SettingsHotkey : public Component {
 public:
  GameObject* SettingsPanel = nullptr;
  std::vector<GameObject*> GameScreens;  // active while a round is on

  void Update() override;
};

}  // namespace pouty
