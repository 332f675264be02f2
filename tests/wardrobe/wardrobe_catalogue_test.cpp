// The shipped wardrobe catalogue, and the faults the loader must refuse.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "core/relation_level.h"
#include "wardrobe/wardrobe_catalogue.h"

namespace pouty {
namespace {

namespace fs = std::filesystem;

// Reads the catalogue and the relation levels from the content folder, so an edit to either data
// file can fail this test without a change in code.
TEST(WardrobeCatalogue, ShippedCatalogueIsSoundAndStocked) {
  fs::path content = fs::path(POUTY_SOURCE_DIR) / "content";
  Diagnostics diag;
  WardrobeCatalogue c = LoadWardrobeCatalogue(content / "data" / "wardrobe.yaml", diag);
  ASSERT_TRUE(diag.ok()) << diag.Format();
  auto levels = LoadRelationLevels(content / "data" / "relation_levels.yaml", diag);
  ASSERT_FALSE(levels.empty()) << diag.Format();

  std::map<std::string, int> count;
  for (const WardrobeItemRow& item : c.Items) {
    ++count[item.Slot];
    EXPECT_LE(item.Price, 1500) << item.Id;
    // A level is an index into the loaded levels, so with five levels the highest an item may ask
    // for is 4.
    EXPECT_LT(item.Level, static_cast<int>(levels.size())) << item.Id << " is locked behind a level that never comes";
  }
  // The item count is a minimum, so the catalogue may grow freely; channels and multiselect must
  // match exactly.
  struct Want {
    const char* slot;
    int items, channels;
    bool multiselect;
  };
  for (Want w : {Want{"Background", 6, 0, false}, Want{"Costume", 8, 2, false}, Want{"Hair", 5, 1, false},
                 Want{"Accessories", 6, 0, true}, Want{"Eyes", 1, 1, false}}) {
    auto slot = std::find_if(c.Slots.begin(), c.Slots.end(), [&](const auto& s) { return s.Id == w.slot; });
    ASSERT_NE(slot, c.Slots.end()) << w.slot;
    // A slot without items reads as 0 here, because the map's operator creates the missing entry,
    // and the check then fails with the slot's name.
    EXPECT_GE(count[w.slot], w.items) << w.slot;
    EXPECT_EQ(slot->Channels, w.channels) << w.slot;
    EXPECT_EQ(slot->Multiselect, w.multiselect) << w.slot;
    // A single-choice slot always wears something: the shop's undo puts the
    // default back, so there must be one.
    if (!w.multiselect) {
      EXPECT_EQ(slot->DefaultItems.size(), 1u) << w.slot;
    }
  }
  EXPECT_GE(c.Palette.size(), 8u);
}

TEST(WardrobeCatalogue, FaultsAreRefusedWithTheirPlace) {
  const std::string head = "slots:\n  - {id: Costume, channels: 1, default_items: []}\nitems:\n";
  struct Case {
    const char* item;  // the one item, on line 4
    const char* says;
  } cases[] = {
      {"  - {slot: Costume, id: a, price: -5, preview: a.png}", "price -5 is negative"},
      {"  - {id: a, price: 5, preview: a.png}", "needs 'slot'"},
      {"  - {slot: Hats, id: a, price: 5, preview: a.png}", "no slot Hats"},
      {"  - {slot: Costume, id: \"a|b\", price: 5, preview: a.png}", "without \"|\""},
      {"  - {slot: Costume, id: a, price: 5, level: -1, preview: a.png}", "level -1 is negative"},
      {"  - {slot: Costume, id: a, price: 5, preview: ../secret.png}", "inside the art folder"},
      {"  - {slot: Costume, id: a, price: 5, preview: /etc/passwd}", "inside the art folder"},
  };
  for (const Case& c : cases) {
    // Fresh diagnostics for each case keep one case's message from satisfying the next.
    Diagnostics diag;
    WardrobeCatalogue out = ParseWardrobeCatalogue(head + c.item + "\n", "fixture.yaml", diag);
    // One faulty item empties the whole result; the loader does not hand back the remaining rows.
    EXPECT_TRUE(out.empty()) << c.item;
    std::string text = diag.Format();
    EXPECT_NE(text.find("fixture.yaml:4:"), std::string::npos) << c.item << "\n" << text;
    EXPECT_NE(text.find(c.says), std::string::npos) << c.item << "\n" << text;
  }

  Diagnostics diag;
  // Two faults in one slot: both must be reported from a single parse, so the first may not end
  // the checking.
  auto out = ParseWardrobeCatalogue(
      "slots:\n  - {id: Costume, default_items: [gone], default_color: \"#12\"}\nitems: []\n", "fixture.yaml", diag);
  EXPECT_TRUE(out.empty());
  EXPECT_NE(diag.Format().find("default item gone is not in the slot"), std::string::npos) << diag.Format();
  EXPECT_NE(diag.Format().find("default_color"), std::string::npos) << diag.Format();
}

}  // namespace
}  // namespace pouty
