// HideGUIController: hides the GUI objects while any BadGUI object is
// active (with Inverse: shows them only while one is), checked every UI
// pass. It lives outside GUI, or hiding them would stop it too.
#pragma once

#include <vector>

#include "platform/engine/component.h"

namespace pouty {

class GameObject;

class HideGUIController : public Component {
 public:
  std::vector<GameObject*> GUI;
  std::vector<GameObject*> BadGUI;
  bool Inverse = false;

  bool guiShowed() const { return IsGUIShowed; }
  void OnGUI() override;

 private:
  bool IsGUIShowed = true;
};

}  // namespace pouty
