/*
 * Keeps a simple part's owned list in step with the save store. Start hides everything, replays
 * the worn ids through Select and then fills Bying; AddItem writes the whole owned list back after
 * each id it accepts. With no SaveController, Start falls back on DefaultItems and the two writers
 * store nothing.
 */
#include "wardrobe/avatar_part.h"

#include <algorithm>

#include "persistence/save_controller.h"
#include "platform/engine/log.h"
#include "platform/engine/strings.h"
#include "wardrobe/clothes_type.h"

namespace pouty {

bool AvatarPart::HasItem(std::string_view id) const {
  return std::find(Bying.begin(), Bying.end(), id) != Bying.end();
}

void AvatarPart::AddItem(std::string_view id) {
  if (!ClothesType::ValidId(id)) {
    Log::Warning(Cat("Avatar part ", Id, " refuses the item ", id.substr(0, ClothesType::kMaxIdLength)));
    return;
  }
  if (!HasItem(id)) Bying.emplace_back(id);
  if (SaveController::Instance) SaveController::Instance->SetString("bying-" + Id, ClothesType::ToListString(Bying));
}

void AvatarPart::SaveSelected(std::string_view collection) {
  if (SaveController::Instance) SaveController::Instance->SetString("selected-" + Id, collection);
}

void AvatarPart::Start() {
  HideAll();
  auto* save = SaveController::Instance;
  std::string worn = save ? save->GetString("selected-" + Id, DefaultItems) : DefaultItems;
  // Select runs before Bying is loaded, so an override that calls HasItem here sees the list's
  // earlier contents.
  for (const std::string& id : ClothesType::FromListString(worn, ClothesType::kMaxIdLength)) Select(id);
  std::string owned = save ? save->GetString("bying-" + Id, DefaultItems) : DefaultItems;
  Bying = ClothesType::FromListString(owned, ClothesType::kMaxIdLength);
}

}  // namespace pouty
