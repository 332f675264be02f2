// WardrobeCatalogue: the wardrobe's content (content/data/wardrobe.yaml):
// the slots with their colour channels and defaults, every item with its
// price, relationship level and shop picture, and the shop's palette. Read
// through the story runtime's data loader, so every fault is reported with
// its file and line; a catalogue with any fault gives nothing.
//
//   palette: ["#RRGGBB" or "#RRGGBBAA", ...]
//   slots:
//     - {id: Costume, multiselect: false, channels: 2, default_items: [dress],
//        default_color: "#FFFFFFFF"}
//   items:
//     - {slot: Costume, id: dress, price: 0, level: 0, preview: shop/costume/dress.png}
//
// A slot colours its pieces when it has channels. Refused: a negative price
// or level, an item without a slot or with one nobody declared, ids that a
// stored list could not hold (empty, too long, with "|"), duplicate ids,
// defaults naming no item, colours that do not read, and shop pictures
// outside the art folder (absolute, "..", backslashes).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/story/data_node.h"

namespace pouty {

class ClothesController;
class GameObject;

struct WardrobeItemRow {
  std::string Slot, Id, PreviewPath;
  int Price = 0, Level = 0;
};

struct WardrobeSlotRow {
  std::string Id;
  bool Multiselect = false;
  int Channels = 0;
  std::vector<std::string> DefaultItems;
  std::string DefaultColor = "#FFFFFFFF";
};

struct WardrobeCatalogue {
  std::vector<std::string> Palette;
  std::vector<WardrobeSlotRow> Slots;
  std::vector<WardrobeItemRow> Items;
  bool empty() const { return Slots.empty(); }
};

// <content>/data/wardrobe.yaml.
std::filesystem::path WardrobeCataloguePath();

WardrobeCatalogue LoadWardrobeCatalogue(const std::filesystem::path& path, Diagnostics& diag);
WardrobeCatalogue ParseWardrobeCatalogue(std::string_view yaml, const std::string& fileName, Diagnostics& diag);

// One child of `parent` per slot, each with its ClothesType and catalogue
// (no pieces: the art gives those), listed in the controller in file order.
void BuildWardrobe(const WardrobeCatalogue& catalogue, GameObject& parent, ClothesController& controller);

}  // namespace pouty
