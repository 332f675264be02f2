// Pictures held by resource path: one record per path in the render
// system's table, a link count that holders raise and lower, the picture
// freed with the last link, and paths outside content/art refused. A loaded
// picture keeps its file in memory only while the backend decodes it.
#include "platform/render/sprite_resource.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/render/render_system.h"
#include "platform/render/resources_util.h"
#include "tests/support/art_folder.h"

namespace pouty {
namespace {

// Constructing a RenderSystem makes it the current one, and the static ResourcesUtil calls reach
// its table that way; no test here steps the engine or adds the system to it.
class SpriteResources : public ::testing::Test {
 protected:
  SpriteResources() {
    art.Svg("shop/hat.svg", 40, 20);
    art.Svg("shop/scarf.svg");
  }
  ArtFolder art;
  Engine engine;
  RenderSystem render;
};

TEST_F(SpriteResources, TwoHoldersShareOnePictureFreedWithTheLastLink) {
  auto first = ResourcesUtil::LoadSpriteResource("shop/hat.svg");
  auto second = ResourcesUtil::LoadSpriteResource("shop/hat.svg");
  ASSERT_TRUE(first && first->Sprite());
  EXPECT_EQ(first, second) << "one record per path";
  EXPECT_EQ(first->LinksCount(), 2);
  EXPECT_EQ(first->Sprite()->width(), 40);
  EXPECT_EQ(render.sprites().records.size(), 1u);
  // Watches without holding, so it shows when the last owner lets go.
  std::weak_ptr<Picture> picture = first->Sprite();

  // Both names point at the same record, so a link dropped through one lowers the count seen
  // through the other.
  first->RemoveLink();
  EXPECT_EQ(second->LinksCount(), 1);
  EXPECT_FALSE(picture.expired()) << "the other holder still shows it";
  EXPECT_EQ(second->Sprite(), picture.lock());

  second->RemoveLink();
  EXPECT_EQ(second->LinksCount(), 0);
  EXPECT_EQ(second->Sprite(), nullptr);
  EXPECT_TRUE(picture.expired()) << "nobody holds it, so it is gone, cache included";

  // Started this late so that it hears the one removal too many and nothing earlier.
  LogCapture log;
  second->RemoveLink();
  EXPECT_EQ(second->LinksCount(), 0) << "never below zero";
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "never taken"));

  // The count goes from 0 to 1, which loads the picture again into the record that was there all
  // along.
  auto again = ResourcesUtil::LoadSpriteResource("shop/hat.svg");
  EXPECT_EQ(again, first) << "the record stays for the run";
  EXPECT_EQ(again->LinksCount(), 1);
  ASSERT_TRUE(again->Sprite()) << "loaded again by the next first link";
}

TEST_F(SpriteResources, ThePathTableGoesWithItsRenderSystem) {
  std::shared_ptr<SpriteResource> kept;
  {
    // Its table takes the new record and the outer one stays empty. When the block ends, the outer
    // system is current again.
    RenderSystem other;  // the current one while it lives
    kept = ResourcesUtil::LoadSpriteResource("shop/scarf.svg");
    EXPECT_EQ(other.sprites().records.size(), 1u);
    EXPECT_TRUE(render.sprites().records.empty());
  }
  EXPECT_EQ(ResourcesUtil::Sprites(), &render.sprites());
  EXPECT_TRUE(render.sprites().records.empty()) << "a new render system starts clean";
  ASSERT_TRUE(kept->Sprite());
  // The test's own pointer keeps the record alive without its table, so counting and freeing must
  // not depend on that render system.
  kept->RemoveLink();  // after its table went: still counted down, freed
  EXPECT_EQ(kept->Sprite(), nullptr);
  EXPECT_EQ(kept->LinksCount(), 0);
}

TEST_F(SpriteResources, PathsOutsideTheArtFolderAreRefusedAndReportedOnce) {
  const std::filesystem::path outside = art.root.path / "secret.svg";
  // A real picture, so the refusals come from the path and not from a missing file.
  art.Write("../secret.svg", "<svg width=\"5\" height=\"5\"></svg>");
  std::filesystem::create_symlink(outside, art.art / "link.svg");
  const std::string refused[] = {
      "",
      (art.art / "shop/hat.svg").string(),  // absolute, even inside
      "../secret.svg",
      "shop/../../secret.svg",
      "shop\\hat.svg",
      "C:shop/hat.svg",
      "shop/hat.svg\n",
      std::string(ResourcesUtil::kMaxPathLength + 1, 'a'),
  };
  LogCapture log;
  for (const std::string& path : refused) {
    SCOPED_TRACE(path);
    // Both entry points must refuse, and the two attempts on a path together leave one message.
    EXPECT_EQ(ResourcesUtil::LoadSprite(path), nullptr);
    EXPECT_EQ(ResourcesUtil::LoadSpriteResource(path), nullptr);
  }
  EXPECT_TRUE(render.sprites().records.empty());
  // Written like any other path, a link out of the folder is found out on disk.
  EXPECT_EQ(ResourcesUtil::LoadSprite("link.svg"), nullptr);
  // Its spelling is fine, so unlike the paths above it gets a record, but one without a picture.
  auto linked = ResourcesUtil::LoadSpriteResource("link.svg");
  ASSERT_TRUE(linked);
  EXPECT_EQ(linked->Sprite(), nullptr);
  // Eight listed paths plus the link: nine messages from eighteen attempts.
  EXPECT_EQ(log.Count("refused"), static_cast<int>(std::size(refused)) + 1) << "each path once";
  EXPECT_EQ(log.Count("'../secret.svg' refused"), 1);
  EXPECT_TRUE(log.Contains("'shop/hat.svg?' refused")) << "a path's control characters stay out of the log";

  log.Clear();
  // These are all different, so reporting once per path would not hold the log down; a limit on
  // the total has to.
  for (int i = 0; i < 200; ++i) ResourcesUtil::LoadSprite("../" + std::to_string(i) + ".svg");
  EXPECT_LT(log.Count("refused"), 64) << "a flood of bad paths is not all remembered or logged";
  EXPECT_FALSE(log.Contains("could not be read"));
}

TEST_F(SpriteResources, APathWithoutAPictureGivesNoneQuietlyUntilThePictureIsThere) {
  LogCapture log;
  auto record = ResourcesUtil::LoadSpriteResource("shop/later.svg");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->Sprite(), nullptr);
  // The link counts even though there is nothing to show yet.
  EXPECT_EQ(record->LinksCount(), 1);
  EXPECT_TRUE(log.entries().empty()) << "no file is no message";

  art.Svg("shop/later.svg");
  EXPECT_EQ(ResourcesUtil::LoadSpriteResource("shop/later.svg"), record);
  EXPECT_NE(record->Sprite(), nullptr) << "a later link tries again";
  EXPECT_EQ(record->LinksCount(), 2);

  // Unlike an absent file, one that is there but is no picture puts an error in the log.
  art.Write("shop/notes.txt", "a hat, in red");
  EXPECT_EQ(ResourcesUtil::LoadSprite("shop/notes.txt"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "not a PNG, JPEG or SVG"));
}

TEST_F(SpriteResources, APictureKeepsItsFileOnlyWhileItIsDecoded) {
  art.Write("shop/dress.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30\" height=\"12\"/>");
  PictureRef dress = ResourcesUtil::LoadSprite("shop/dress.svg");
  ASSERT_TRUE(dress);
  EXPECT_EQ(dress->width(), 30) << "the size is read at load";
  EXPECT_FALSE(dress->encodedHeld()) << "a closed screen's picture costs no file bytes";
  {
    // The two share one buffer; when both go at the end of the block, the picture no longer holds
    // the bytes either.
    Picture::Bytes one = dress->Encoded(), two = dress->Encoded();
    EXPECT_EQ(one, two) << "read once for all who decode at the time";
    EXPECT_EQ(std::string(one->begin(), one->end()).substr(0, 4), "<svg");
    EXPECT_TRUE(dress->encodedHeld());
  }
  EXPECT_FALSE(dress->encodedHeld());

  // Gone from disk after it was loaded: nothing to decode, and it says so.
  std::filesystem::remove(art.art / "shop/dress.svg");
  LogCapture log;
  Picture::Bytes gone = dress->Encoded();
  // A failed read gives an empty buffer and not a null one, so callers can look at its size
  // directly.
  ASSERT_TRUE(gone);
  EXPECT_TRUE(gone->empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "shop/dress.svg"));

  // Pictures made from bytes have nothing to read again.
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"/>";
  PictureRef banner = Picture::FromBytes(std::vector<uint8_t>(svg.begin(), svg.end()), "banner");
  ASSERT_TRUE(banner);
  // No file stands behind this picture, so its bytes stay in memory even while nobody decodes
  // them.
  EXPECT_TRUE(banner->encodedHeld());
  EXPECT_EQ(banner->Encoded()->size(), svg.size());
}

}  // namespace
}  // namespace pouty
