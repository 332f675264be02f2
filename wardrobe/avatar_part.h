// AvatarPart: a simpler base for slot-like components that share the
// wardrobe's save keys ("selected-<Id>", "bying-<Id>"). Select, SaveSelected
// and HideAll are the hooks a derived part fills in; here they do nothing.
// Unlike the wardrobe slots it has no legacy lookup in the preferences.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"

namespace pouty {

class AvatarPart : public Component {
 public:
  std::string Id;
  std::string DefaultItems;
  std::vector<std::string> Bying;

  virtual void Select(std::string_view /*id*/) {}
  virtual void SaveSelected() {}
  virtual void HideAll() {}

  bool HasItem(std::string_view id) const;
  void AddItem(std::string_view id);
  // Stores `collection` as the worn list, as given (a list string).
  void SaveSelected(std::string_view collection);

  void Start() override;
};

}  // namespace pouty
