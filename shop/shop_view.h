// ShopView: the shop screen's own behaviour beside its controller: the open
// tab's button stands out, and every control works by keyboard. Arrows (or
// WASD) move a focus ring over the list, Enter or Space taps the focused
// button, Tab and Shift+Tab switch tabs, B presses the buy button.
// With the palette open, Left and Right step through the catalogue's
// colours. Esc closes the palette, then the shop (the window's close).
#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"

namespace pouty {

class Button;
class GameObject;
class Image;
class ScrollRect;
class ShopController;

class ShopView : public Component {
 public:
  struct Tab {
    std::string slot;
    pouty::Button* button = nullptr;
    Image* face = nullptr;  // tinted: the open tab stands out
  };

  ShopController* Shop = nullptr;
  std::vector<Tab> Tabs;
  ScrollRect* Scroll = nullptr;
  int columns = 4;

  // Esc and the close controls: the palette first, then the shop.
  void Back();
  int focus() const { return focus_; }

  void OnEnable() override;
  void Update() override;
  void OnGUI() override;

 private:
  void MoveFocus(int by);
  void StepTab(int by);
  void ShowFocus();
  int focus_ = -1;  // none until a key asks for one
  int preset_ = -1;
  std::string focusTab_;
};

}  // namespace pouty
