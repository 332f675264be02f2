/*
 * Runs one wardrobe slot: it reads the stored lists, shows and tints what is worn, and writes back
 * what is owned. Init replays the worn ids through Select, which toggles items, saves when the
 * item is owned and repaints the channels through UpdateColors. SelectColor paints a preview
 * without storing it, while AddItem and AddColor record purchases. Colours pass through
 * NormalColor before they are compared or kept, so one colour has one spelling throughout.
 */
#include "wardrobe/clothes_type.h"

#include <algorithm>
#include <cmath>

#include "persistence/save_controller.h"
#include "persistence/saved_prefs.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/strings.h"
#include "platform/render/sprite_renderer.h"

namespace pouty {
namespace {

bool Contains(const std::vector<std::string>& list, std::string_view value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

void AddOnce(std::vector<std::string>& list, std::string value) {
  // A repeat keeps its first position, which preserves the order of wearing or buying.
  if (!Contains(list, value)) list.push_back(std::move(value));
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

int ToByte(float channel) {
  if (!(channel > 0)) return 0;  // NaN too
  if (channel >= 1) return 255;
  // Rounds to the nearest byte, so 0.5 becomes 127.5 and then 128; truncating could make a colour
  // drift when it is read and written again.
  return static_cast<int>(std::lround(channel * 255.0f));
}

void StoreString(const std::string& key, const std::string& value) {
  if (SaveController::Instance) SaveController::Instance->SetString(key, value);
}

std::string StoredString(const std::string& key, std::string_view def) {
  // Without a SaveController reads give the default and StoreString drops the write, so the slot
  // still works but keeps nothing.
  return SaveController::Instance ? SaveController::Instance->GetString(key, def) : std::string(def);
}

}  // namespace

std::optional<Color> ClothesType::stringToColor(std::string_view text) {
  // The loop below reads digits in pairs, so the length must be odd: a text of 8 characters would
  // make it read one past the end.
  if (text.size() != 7 && text.size() != 9) return std::nullopt;
  if (text[0] != '#') return std::nullopt;
  // Alpha starts at 255 for the short form: "#ff8000" gives 255, 128, 0, 255, which colorToString
  // writes as "#FF8000FF".
  int bytes[4] = {0, 0, 0, 255};
  for (size_t i = 0; i + 1 < text.size(); i += 2) {
    int hi = HexDigit(text[i + 1]), lo = HexDigit(text[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes[i / 2] = hi * 16 + lo;
  }
  return Color::FromBytes(static_cast<uint8_t>(bytes[0]), static_cast<uint8_t>(bytes[1]),
                          static_cast<uint8_t>(bytes[2]), static_cast<uint8_t>(bytes[3]));
}

std::string ClothesType::colorToString(Color c) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out = "#";
  for (float channel : {c.r, c.g, c.b, c.a}) {
    int b = ToByte(channel);
    out += kHex[b / 16];
    out += kHex[b % 16];
  }
  return out;
}

std::optional<std::string> ClothesType::NormalColor(std::string_view text) {
  auto c = stringToColor(text);
  if (!c) return std::nullopt;
  return colorToString(*c);
}

std::string ClothesType::ToListString(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& item : items) out += item + "|";
  return out;
}

std::vector<std::string> ClothesType::FromListString(std::string_view text, size_t maxLength) {
  std::vector<std::string> out;
  size_t start = 0;
  // The cap counts pieces kept, not pieces skipped. A trailing "|" leaves one last empty piece,
  // which is dropped.
  while (start <= text.size() && out.size() < kMaxListPieces) {
    size_t end = text.find('|', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view piece = text.substr(start, end - start);
    // Duplicates must go: Init selects each worn id in turn, so "a|a|" would put a on and take it
    // off again in a multi-choice slot.
    if (!piece.empty() && piece.size() <= maxLength) AddOnce(out, std::string(piece));
    start = end + 1;
  }
  return out;
}

bool ClothesType::ValidId(std::string_view id) {
  // Matches what FromListString can read back: a "|" inside an id would split it in two, and a
  // longer id would be dropped on the next load.
  return !id.empty() && id.size() <= kMaxIdLength && id.find('|') == std::string_view::npos;
}

std::string ClothesType::ChannelKey(int channel) const {
  std::string lower = Id;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return Cat(lower, "_color_", channel);
}

void ClothesType::WarnOnce(const std::string& message) {
  if (warned_.insert(message).second) Log::Warning(message);
}

std::vector<std::string> ClothesType::ReadList(const std::string& key, std::string_view def,
                                               size_t maxLength) const {
  // The scrambled preferences held these lists before the save file did.
  std::string legacy = SavedPrefs::GetString(key, def);
  return FromListString(StoredString(key, legacy), maxLength);
}

void ClothesType::Init() {
  HideAll();
  std::vector<std::string> worn = ReadList("selected-" + Id, DefaultItems, kMaxIdLength);
  std::vector<std::string> owned = ReadList("bying-" + Id, DefaultItems, kMaxIdLength);
  CurrentColor.reset();
  CurrentTag.reset();
  std::vector<std::string> colours = ReadList("byingColors-" + Id, DefaultColor, kMaxColorLength);
  // A reload replaces what an earlier load held; nothing is owned while the
  // worn items are put back on, so putting them on writes nothing.
  Bying.clear();
  ByingColors.clear();
  for (const std::string& piece : worn)
    if (GetItem(piece)) Select(piece);
  for (std::string& piece : owned)
    if (ValidId(piece)) AddOnce(Bying, std::move(piece));
  for (const std::string& piece : colours)
    if (auto colour = NormalColor(piece)) AddOnce(ByingColors, *colour);
  std::string channels;
  for (int n = 0; n < ColorChannels; ++n) {
    std::string stored = StoredString(ChannelKey(n), DefaultColor);
    channels += Cat(" ", NormalColor(stored).value_or(DefaultColor));
  }
  Log::Info(Cat("Wardrobe ", Id, ": wearing ", ToListString(Selected), " owning ", ToListString(Bying),
                channels.empty() ? "" : " colours", channels));
}

void ClothesType::HideAll() {
  // Goes through the whole catalogue rather than Selected, and writes nothing, so the stored worn
  // list survives.
  for (ClothesItem& item : Items) item.Hide();
  Selected.clear();
}

ClothesItem* ClothesType::GetItem(std::string_view itemId) {
  for (ClothesItem& item : Items)
    if (item.Id == itemId) return &item;
  // The pointer found above points into Items and lasts only while that vector is not resized.
  return nullptr;
}

bool ClothesType::HasItem(std::string_view itemId) const { return Contains(Bying, itemId); }

bool ClothesType::HasColor(std::string_view colorId) const {
  auto colour = NormalColor(colorId);
  // Ownership is per slot, not per channel: a colour bought for one channel counts as owned for
  // the others.
  return colour && Contains(ByingColors, *colour);
}

void ClothesType::Select(std::string_view id) {
  ClothesItem* item = GetItem(id);
  if (!item) {
    WarnOnce(Cat("Wardrobe slot ", Id, " has no item ", id.substr(0, kMaxIdLength)));
    return;
  }
  // In a single-choice slot the worn item is hidden first, so the toggle below finds the chosen
  // one hidden and puts it on; choosing the worn item again keeps it on.
  if (!Multiselect) {
    for (const std::string& worn : Selected)
      if (ClothesItem* w = GetItem(worn)) w->Hide();
    Selected.clear();
  }
  if (item->IsShowed()) {
    item->Hide();
    // Uses item->Id rather than id, which may be a view of a string in Selected.
    Selected.erase(std::remove(Selected.begin(), Selected.end(), item->Id), Selected.end());
  } else {
    item->Show();
    Selected.push_back(item->Id);
  }
  // A preview of an unowned item writes nothing, so the stored list still names what was worn
  // before it.
  if (HasItem(item->Id)) SaveSelected();
  // Paints the item just put on; with colour channels this also replaces a previewed colour by the
  // stored one.
  UpdateColors();
}

void ClothesType::Select(int index) {
  if (index < 0 || index >= static_cast<int>(Items.size())) {
    WarnOnce(Cat("Wardrobe slot ", Id, " has no item number ", index));
    return;
  }
  Select(std::string_view(Items[static_cast<size_t>(index)].Id));
}

std::string ClothesType::SaveSelected() {
  std::vector<std::string> owned;
  // Previews are filtered out of the stored list only: with a owned and b not, "a|" is written and
  // both stay in Selected.
  for (const std::string& id : Selected)
    if (HasItem(id)) owned.push_back(id);
  std::string list = ToListString(owned);
  StoreString("selected-" + Id, list);
  return list;
}

void ClothesType::UpdateColors() {
  for (int n = 0; n < ColorChannels; ++n) {
    std::string key = ChannelKey(n);
    std::string stored = StoredString(key, DefaultColor);
    auto colour = stored.size() <= kMaxColorLength ? NormalColor(stored) : std::nullopt;
    if (!colour) colour = NormalColor(DefaultColor);
    // CurrentColor and CurrentTag serve as UpdateColor's input, so after the loop they describe
    // the last channel; with no channels they keep their values.
    CurrentColor = colour;
    CurrentTag = key;
    UpdateColor();
  }
}

void ClothesType::UpdateColor() {
  if (!Colorize || !CurrentColor || !CurrentTag) return;
  auto colour = stringToColor(*CurrentColor);
  if (!colour) return;
  // A base item is tinted only through its own sprite and only when its tag is this channel's;
  // worn items pass the tag on to SetColor.
  for (GameObject* base : BaseItems) {
    if (!base || base->tag != *CurrentTag) continue;
    if (auto* sprite = base->GetComponent<SpriteRenderer>()) sprite->color = *colour;
  }
  for (const std::string& id : Selected)
    if (ClothesItem* item = GetItem(id)) item->SetColor(*colour, *CurrentTag);
}

void ClothesType::SelectColor(std::string_view color, std::string_view tag) {
  if (!Colorize) return;
  auto colour = NormalColor(color);
  if (!colour) {
    WarnOnce(Cat("Wardrobe slot ", Id, " cannot read the colour ", color.substr(0, kMaxColorLength)));
    return;
  }
  CurrentColor = *colour;
  CurrentTag = std::string(tag);
  UpdateColor();
}

void ClothesType::AddItem(std::string_view itemId) {
  if (!ValidId(itemId) || !GetItem(itemId)) {
    WarnOnce(Cat("Wardrobe slot ", Id, " cannot sell the item ", itemId.substr(0, kMaxIdLength)));
    return;
  }
  // Must come before SaveSelected, which keeps owned ids only; a previewed item that is still on
  // is thereby saved as worn.
  AddOnce(Bying, std::string(itemId));
  StoreString("bying-" + Id, ToListString(Bying));
  Log::Info(SaveSelected());
}

void ClothesType::AddColor(std::string_view tag, std::string_view colour) {
  // The tag becomes a save key below, so only this slot's channel keys are accepted; any other
  // text could overwrite an unrelated entry.
  bool channel = false;
  for (int n = 0; n < ColorChannels && !channel; ++n) channel = ChannelKey(n) == tag;
  auto bought = NormalColor(colour);
  if (!channel || !bought) {
    WarnOnce(Cat("Wardrobe slot ", Id, " cannot sell the colour ", colour.substr(0, kMaxColorLength), " for ",
                 tag.substr(0, kMaxIdLength)));
    return;
  }
  // The colour paid for is the one kept, even if the picker moved since.
  AddOnce(ByingColors, *bought);
  CurrentColor = *bought;
  CurrentTag = std::string(tag);
  UpdateColor();
  Log::Info(Cat(tag, " ", *bought));
  // UpdateColors reads this key back, so without the write the next Select would repaint the old
  // colour.
  StoreString(std::string(tag), *bought);
  StoreString("byingColors-" + Id, ToListString(ByingColors));
}

}  // namespace pouty
