// ClothesType: one wardrobe slot of the character (costume, background,
// hair...): its catalogue, what is worn now, what the player owns, the owned
// colours and the colour of each channel. Everything owned lives in the save
// store under the slot's keys:
//   "selected-<Id>"     worn owned items, in the order they were put on
//   "bying-<Id>"        owned items, in the order they were bought
//   "byingColors-<Id>"  owned colours
//   "<id>_color_<n>"    the colour of channel n (slot id in lower case)
// Lists are stored with every element followed by "|". An older version kept
// the three lists in the scrambled preferences: those are the default while
// the save store has no value of its own.
//
// Stored text comes from a file the player can edit, so it is read
// defensively: empty pieces are skipped ("a||b|" is a and b), pieces longer
// than kMaxIdLength or kMaxColorLength are dropped, colours are kept in one
// canonical spelling, and ids are only ever compared, never used as paths.
// A worn item that is not owned is shown (a shop preview) but never saved.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "wardrobe/clothes_item.h"

namespace pouty {

class GameObject;

class ClothesType : public Component {
 public:
  static constexpr size_t kMaxIdLength = 64;
  static constexpr size_t kMaxColorLength = 16;
  static constexpr size_t kMaxListPieces = 256;

  std::string Id;
  bool Multiselect = false;
  bool Colorize = false;
  std::vector<GameObject*> BaseItems;  // always shown, tinted by the channel colours
  std::string DefaultItems;            // list string: worn and owned when nothing is stored
  std::vector<ClothesItem> Items;      // the catalogue in shop order; fixed once the slot starts
  std::string DefaultColor = "#FFFFFFFF";
  int ColorChannels = 0;

  std::optional<std::string> CurrentColor;
  std::optional<std::string> CurrentTag;
  std::vector<std::string> Selected;  // ids of the worn items, in the order put on
  std::vector<std::string> Bying;     // owned ids, in the order bought
  std::vector<std::string> ByingColors;

  // Starts from the save store alone: whatever this slot held before (an
  // earlier load, a preview) is forgotten.
  void Init();
  void HideAll();
  void Select(std::string_view id);
  void Select(int index);
  void SelectColor(std::string_view color, std::string_view tag);

  bool HasItem(std::string_view itemId) const;
  bool HasColor(std::string_view colorId) const;
  ClothesItem* GetItem(std::string_view itemId);

  void AddItem(std::string_view itemId);
  void AddColor(std::string_view tag, std::string_view colour);

  // "<id in lower case>_color_<n>": the channel's save key and the tag its
  // pieces carry.
  std::string ChannelKey(int channel) const;

  // "#RRGGBB" or "#RRGGBBAA", either case; nothing for anything else.
  static std::optional<Color> stringToColor(std::string_view text);
  // "#RRGGBBAA", upper case; channels are clamped to 0..1 and rounded, so a
  // colour read from its text writes back the same text.
  static std::string colorToString(Color colour);
  // The canonical spelling of a colour text, or nothing when it is no colour.
  static std::optional<std::string> NormalColor(std::string_view text);

  // Every element followed by "|".
  static std::string ToListString(const std::vector<std::string>& items);
  // Non-empty pieces no longer than `maxLength`; the rest are left out.
  static std::vector<std::string> FromListString(std::string_view text, size_t maxLength);
  // An id a stored list can hold.
  static bool ValidId(std::string_view id);

 private:
  void UpdateColors();
  void UpdateColor();
  std::string SaveSelected();  // the worn owned items; returns the list written
  std::vector<std::string> ReadList(const std::string& key, std::string_view def, size_t maxLength) const;
  void WarnOnce(const std::string& message);
  std::set<std::string> warned_;
};

}  // namespace pouty
