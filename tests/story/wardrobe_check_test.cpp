// The wardrobe catalogue's content check: a fault in the catalogue, or a
// slot the shop names missing from it, fails the content check; the shipped
// catalogue passes.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/paths.h"
#include "story/game_commands.h"
#include "story/wardrobe_check.h"
#include "tests/support/temp_folder.h"

namespace pouty {
namespace {

TEST(WardrobeCheck, FaultsAndMissingShopSlotsFailTheContentCheck) {
  const std::string slots = "slots:\n  - {id: Background, default_items: [room]}\n  - {id: Costume, default_items: []}\n";
  const std::string room = "  - {slot: Background, id: room, price: 0, preview: b/room.png}\n";
  struct Case {
    const char* name;
    std::string yaml;
    const char* says;  // nullptr: passes
  } cases[] = {
      {"sound", slots + "items:\n" + room, nullptr},
      {"a negative price", slots + "items:\n" + room + "  - {slot: Costume, id: a, price: -5, preview: c/a.png}\n",
       "wardrobe.yaml:6:"},
      {"no Costume slot", "slots:\n  - {id: Background, default_items: [room]}\nitems:\n" + room,
       "the wardrobe has no slot Costume"},
      {"no file", "", "wardrobe.yaml"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew for each case: the "no file" case writes nothing, and in a shared folder it would
    // find the previous case's catalogue.
    TempFolder dir;
    std::filesystem::create_directories(dir.path / "data");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // check reads it.
    if (!c.yaml.empty()) std::ofstream(dir.path / "data" / "wardrobe.yaml") << c.yaml;
    Diagnostics diag;
    CheckWardrobeIn({}, dir.path, diag);
    // A passing case must stop here, since find() below cannot take a null pointer.
    if (!c.says) {
      EXPECT_TRUE(diag.ok()) << diag.Format();
      continue;
    }
    EXPECT_FALSE(diag.ok());
    EXPECT_NE(diag.Format().find(c.says), std::string::npos) << diag.Format();
  }
}

TEST(WardrobeCheck, TheShippedCatalogueAndStoryPass) {
  RegisterGameStoryCommands();
  Diagnostics diag;
  // The verdict is the return value; diag only explains a failure.
  EXPECT_TRUE(CheckStoryContent(Paths::ContentDir(), diag)) << diag.Format();
}

}  // namespace
}  // namespace pouty
