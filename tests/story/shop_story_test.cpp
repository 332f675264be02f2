// Nika has a word for every costume the shop sells: a reaction when it is
// worn from the shop (content/story/shop.yaml) and, for one that can be
// bought, a mention at the next greeting (content/story/start.yaml).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/engine/paths.h"
#include "wardrobe/wardrobe_catalogue.h"

namespace pouty {
namespace {

std::string Read(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(ShopStory, EveryCostumeHasAReactionAndEveryBoughtOneAMention) {
  const std::filesystem::path content = Paths::ContentDir();
  Diagnostics diag;
  WardrobeCatalogue catalogue = LoadWardrobeCatalogue(content / "data" / "wardrobe.yaml", diag);
  ASSERT_TRUE(diag.ok()) << diag.Format();
  const std::string shop = Read(content / "story" / "shop.yaml");
  const std::string start = Read(content / "story" / "start.yaml");
  int costumes = 0;
  for (const WardrobeItemRow& item : catalogue.Items) {
    if (item.Slot != "Costume") continue;
    ++costumes;
    EXPECT_NE(shop.find("\"$clothes == " + item.Id + "\""), std::string::npos) << item.Id << " has no reaction";
    if (item.Price > 0) {
      EXPECT_NE(start.find("\"$lastPurchase == " + item.Id + "\""), std::string::npos)
          << item.Id << " is never mentioned after it is bought";
    }
  }
  EXPECT_GE(costumes, 8);
}

}  // namespace
}  // namespace pouty
