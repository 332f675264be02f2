// ShopButton: keeps the HUD button that opens the shop pressable only while
// the story is not waiting on something the shop would hide: a timed choice
// (its buttons and its timer both on screen) or the second dialogue window.
// Only the objects' own active flags count, not their parents'.
#pragma once

#include "platform/engine/component.h"

namespace pouty {

class Button;
class GameObject;

class ShopButton : public Component {
 public:
  pouty::Button* Button = nullptr;
  GameObject* ButtonsGroup = nullptr;
  GameObject* MenuTimer = nullptr;
  GameObject* SayDialog2GO = nullptr;
  GameObject* SayDialog2 = nullptr;

  bool CanShow() const;
  void OnGUI() override;
};

}  // namespace pouty
