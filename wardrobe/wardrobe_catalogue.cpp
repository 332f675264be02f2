/*
 * Turns YAML into checked slot, item and palette rows, and those rows into child objects with
 * filled components. Both entry points parse into a Diagnostics of their own, pass the result
 * through Check and then append what was found to the caller's. Check carries on after most
 * faults, so one run can report many of them, and gives up the rows only at its end. BuildWardrobe
 * checks nothing itself and relies on rows that came through Check.
 */
#include "wardrobe/wardrobe_catalogue.h"

#include <algorithm>
#include <set>

#include "platform/engine/game_object.h"
#include "platform/engine/paths.h"
#include "platform/engine/strings.h"
#include "platform/render/resources_util.h"
#include "wardrobe/clothes_controller.h"
#include "wardrobe/clothes_type.h"

namespace pouty {
namespace {

constexpr int kMaxChannels = 8;

// The message cuts the id to the allowed length, so an overlong one cannot flood the report.
void CheckId(const std::string& id, const SourceLocation& where, std::string_view what, Diagnostics& diag) {
  if (!ClothesType::ValidId(id))
    diag.Error(where, Cat(what, " id \"", id.substr(0, ClothesType::kMaxIdLength), "\" must be 1 to ",
                          ClothesType::kMaxIdLength, " characters without \"|\""));
}

// Shop pictures load through ResourcesUtil, so they follow its path rule.
bool InsideArt(std::string_view path) { return ResourcesUtil::IsResourcePath(path); }

// A null node, meaning an absent key, gives an empty list without an error. An element that is not
// a scalar is reported and skipped while its neighbours are kept.
std::vector<std::string> TextList(const DataNode* node, std::string_view what, Diagnostics& diag) {
  std::vector<std::string> out;
  if (!node) return out;
  if (!node->IsSequence()) {
    diag.Error(node->where, Cat(what, ": expected a list, found ", node->KindName()));
    return out;
  }
  for (const DataNode& item : node->items) {
    if (item.IsScalar())
      out.push_back(item.scalar);
    else
      diag.Error(item.where, Cat(what, ": expected a text, found ", item.KindName()));
  }
  return out;
}

WardrobeCatalogue Check(const std::optional<DataNode>& doc, const std::string& fileName, Diagnostics& diag) {
  WardrobeCatalogue out;
  if (!doc) return out;
  // A document whose line is 0 has no usable position, so its faults are reported at the start of
  // the file.
  SourceLocation top = doc->where.line ? doc->where : SourceLocation{fileName, 1, 1};
  if (!doc->IsMap()) {
    diag.Error(top, "expected a mapping with palette, slots and items", 0);
    return out;
  }
  DataReader root(*doc, diag, "wardrobe catalogue");
  const DataNode* palette = root.Node("palette");
  const DataNode* slots = root.Node("slots");
  const DataNode* items = root.Node("items");
  root.Finish();

  // The use of palette->where below needs no null check: TextList returns nothing for a null
  // palette, so the body does not run.
  for (const std::string& colour : TextList(palette, "palette", diag)) {
    if (auto normal = ClothesType::NormalColor(colour))
      out.Palette.push_back(*normal);
    else
      diag.Error(palette->where, Cat("palette colour \"", colour.substr(0, 16), "\" is not #RRGGBB or #RRGGBBAA"));
  }

  // Each row keeps its position because default items can be checked only once the items are read,
  // long after the slot's node has been left.
  std::vector<std::pair<SourceLocation, WardrobeSlotRow>> slotRows;
  if (!slots || !slots->IsSequence() || slots->items.empty()) {
    diag.Error(slots ? slots->where : top, "the catalogue needs a list of slots", 0);
  } else {
    for (const DataNode& node : slots->items) {
      if (!node.IsMap()) {
        diag.Error(node.where, Cat("expected a mapping for one slot, found ", node.KindName()));
        continue;
      }
      DataReader r(node, diag, "slot");
      WardrobeSlotRow slot;
      slot.Id = r.Text("id", "", true);
      slot.Multiselect = r.Bool("multiselect", false);
      slot.Channels = r.Int("channels", 0);
      slot.DefaultItems = TextList(r.Node("default_items"), "default_items", diag);
      slot.DefaultColor = r.Text("default_color", "#FFFFFFFF");
      r.Finish();
      CheckId(slot.Id, node.where, "slot", diag);
      if (slot.Channels < 0 || slot.Channels > kMaxChannels)
        diag.Error(node.where, Cat("slot ", slot.Id, ": channels must be 0 to ", kMaxChannels));
      // The normalised spelling replaces the one in the file, so later code sees a single form.
      // The fallback colour takes the same path.
      if (auto normal = ClothesType::NormalColor(slot.DefaultColor))
        slot.DefaultColor = *normal;
      else
        diag.Error(node.where, Cat("slot ", slot.Id, ": default_color is not #RRGGBB or #RRGGBBAA"));
      // The slot is compared with earlier ones before it is added, so it cannot match itself and
      // the error lands on the later declaration.
      for (auto& [where, other] : slotRows)
        if (other.Id == slot.Id) diag.Error(node.where, Cat("slot ", slot.Id, " is declared twice"), 0);
      // A faulty slot is added too; otherwise each item naming it would also be reported as having
      // no slot.
      slotRows.emplace_back(node.where, std::move(slot));
    }
  }

  std::vector<std::pair<SourceLocation, WardrobeItemRow>> itemRows;
  // Unlike slots, items may be left out altogether, as long as no slot names a default item.
  if (items && !items->IsSequence()) {
    diag.Error(items->where, Cat("items: expected a list, found ", items->KindName()));
  } else if (items) {
    for (const DataNode& node : items->items) {
      if (!node.IsMap()) {
        diag.Error(node.where, Cat("expected a mapping for one item, found ", node.KindName()));
        continue;
      }
      DataReader r(node, diag, "wardrobe item");
      WardrobeItemRow item;
      // Remembers whether the key was there, so that an item without one is not also reported as
      // naming an undeclared slot.
      bool hasSlot = r.Has("slot");
      item.Slot = r.Text("slot", "", true);
      item.Id = r.Text("id", "", true);
      item.Price = r.Int("price", 0, true);
      item.Level = r.Int("level", 0);
      item.PreviewPath = r.Text("preview", "", true);
      r.Finish();
      CheckId(item.Id, node.where, "item", diag);
      if (item.Price < 0) diag.Error(node.where, Cat("item ", item.Id, ": price ", item.Price, " is negative"));
      if (item.Level < 0) diag.Error(node.where, Cat("item ", item.Id, ": level ", item.Level, " is negative"));
      if (!InsideArt(item.PreviewPath))
        diag.Error(node.where, Cat("item ", item.Id, ": preview must be a relative path inside the art folder"));
      if (hasSlot && std::none_of(slotRows.begin(), slotRows.end(),
                                  [&](const auto& s) { return s.second.Id == item.Slot; }))
        diag.Error(node.where, Cat("item ", item.Id, ": no slot ", item.Slot.substr(0, ClothesType::kMaxIdLength)));
      // Ids need to be unique only within a slot: "dress" may appear under both Costume and
      // another slot, but not twice under Costume.
      for (auto& [where, other] : itemRows)
        if (other.Slot == item.Slot && other.Id == item.Id)
          diag.Error(node.where, Cat("item ", item.Id, " appears twice in slot ", item.Slot));
      itemRows.emplace_back(node.where, std::move(item));
    }
  }

  // Slot and id must both match. With default_items [dress] in Costume, a "dress" listed under a
  // different slot does not count.
  for (auto& [where, slot] : slotRows)
    for (const std::string& id : slot.DefaultItems)
      if (std::none_of(itemRows.begin(), itemRows.end(),
                       [&](const auto& i) { return i.second.Slot == slot.Id && i.second.Id == id; }))
        diag.Error(where, Cat("slot ", slot.Id, ": default item ", id.substr(0, ClothesType::kMaxIdLength),
                              " is not in the slot"));

  // The parser wrote to the same diagnostics, so its errors empty the result as well. The rows,
  // palette included, are handed over whole or not at all.
  if (!diag.ok()) return {};
  for (auto& [where, slot] : slotRows) out.Slots.push_back(std::move(slot));
  for (auto& [where, item] : itemRows) out.Items.push_back(std::move(item));
  return out;
}

}  // namespace

std::filesystem::path WardrobeCataloguePath() { return Paths::ContentDir() / "data" / "wardrobe.yaml"; }

WardrobeCatalogue LoadWardrobeCatalogue(const std::filesystem::path& path, Diagnostics& diag) {
  // Check judges by everything in the diagnostics it is given. A separate one keeps errors the
  // caller collected earlier, say from another file, from emptying a good catalogue.
  Diagnostics local;
  auto doc = ParseDataFile(path, local);
  auto out = Check(doc, path.string(), local);
  diag.Append(local);
  return out;
}

WardrobeCatalogue ParseWardrobeCatalogue(std::string_view yaml, const std::string& fileName, Diagnostics& diag) {
  Diagnostics local;
  auto doc = ParseData(yaml, fileName, local);
  auto out = Check(doc, fileName, local);
  diag.Append(local);
  return out;
}

// Adds to what is there and clears nothing, so a second call with the same parent and controller
// would create the children and list the slots again.
void BuildWardrobe(const WardrobeCatalogue& catalogue, GameObject& parent, ClothesController& controller) {
  for (const WardrobeSlotRow& row : catalogue.Slots) {
    auto* slot = parent.CreateChild(row.Id)->AddComponent<ClothesType>();
    slot->Id = row.Id;
    slot->Multiselect = row.Multiselect;
    // Follows from the channel count alone: 0 channels turns colouring off, 2 turns it on.
    slot->Colorize = row.Channels > 0;
    slot->ColorChannels = row.Channels;
    slot->DefaultItems = ClothesType::ToListString(row.DefaultItems);
    slot->DefaultColor = row.DefaultColor;
    for (const WardrobeItemRow& item : catalogue.Items) {
      // Items are picked by slot name, so they may stand in any order in the file and keep their
      // relative order within the slot.
      if (item.Slot != row.Id) continue;
      ClothesItem& added = slot->Items.emplace_back();
      added.Id = item.Id;
      added.Price = item.Price;
      added.RelationRange = item.Level;
      added.PreviewPath = item.PreviewPath;
    }
    controller.avatarParts.push_back(slot);
  }
}

}  // namespace pouty
