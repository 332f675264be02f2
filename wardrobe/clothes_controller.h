// ClothesController: the wardrobe model of the main scene, the slots of the
// character and the shop's preview-and-undo protocol over them. Start-up
// calls Init after every load of the save file (a cloud reload included);
// the shop is the only other caller.
//
// While the shop is open one slot is under edit (selectedPart): previews
// change only what is shown, purchases save, and OnCloseShop (also called at
// every tab change) puts back what was not bought. For a multi-choice slot
// lastItems records toggles: it starts as the worn items and gains one entry
// per tap on an owned item and per purchase, so replaying it after HideAll
// re-creates the owned state without the unbought previews.
//
// Ids that name no slot or item do nothing and are logged once each.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "wardrobe/clothes_type.h"

namespace pouty {

class GameObject;

class ClothesController : public Component {
 public:
  static ClothesController* Instance;

  std::vector<ClothesType*> avatarParts;
  std::vector<GameObject*> AwakePartsToInactive;

  std::optional<std::string> selectedPart;
  std::vector<std::string> lastItems;  // item ids to re-select on undo
  std::optional<std::string> lastColor;
  std::optional<std::string> lastTag;

  ~ClothesController() override;
  // Every slot starts again from the loaded file; a shop edit in progress
  // ends without putting anything back (what it would restore belongs to the
  // file just replaced).
  void Init();

  ClothesType* GetPart(std::string_view id);
  void SetItem(std::string_view partId, std::string_view itemId);
  bool IsItemShowed(std::string_view partId, std::string_view item);

  void OnOpenShop(std::string_view partId);
  void ShowItem(std::string_view partId, std::string_view itemId);
  void ShowColor(std::string_view partId, std::string_view color, std::string_view tag);
  void OnItemByed(std::string_view partId, std::string_view itemId);
  void OnColorByed(std::string_view partId, std::string_view colorId);
  void OnClosePalette();
  void OnCloseShop();

  void Awake() override;
  void OnDestroy() override;

 private:
  ClothesType* Part(std::string_view id);  // GetPart, logging an unknown id once
  void Restore(ClothesType& part);         // HideAll, then the recorded items
  void RememberColour(ClothesType& part);
  void WarnOnce(const std::string& message);
  std::set<std::string> warned_;
};

}  // namespace pouty
