// PreviewButton: one button of the shop's list, an item of the open tab or
// one colour channel of its slot. Its picture's tint tells the state: white
// owned, grey for sale, black locked (the shop sets that one); the "new"
// badge marks an item the current level has just put on sale.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace pouty {

class Button;
class GameObject;
class Image;

class PreviewButton : public Component {
 public:
  static constexpr Color kOwned{1, 1, 1, 1};
  static constexpr Color kForSale{0.5f, 0.5f, 0.5f, 1};
  static constexpr Color kLocked{0, 0, 0, 1};

  pouty::Image* Image = nullptr;
  pouty::Button* Button = nullptr;
  GameObject* NovaLabel = nullptr;  // inactive in the template

  bool HasItem() const { return hasItem; }
  void HasItem(bool owned);
  // Shows the "new" badge unless the item is owned.
  void IsNove();

 private:
  bool hasItem = false;
};

}  // namespace pouty
