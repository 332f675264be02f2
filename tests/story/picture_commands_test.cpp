// The story's picture commands: a resource image's path, a picture into a UI
// image or onto a scene sprite. Each goes on at once, whatever it finds, and
// the loader says which pictures a flowchart names wrongly.
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/story/flowchart.h"
#include "platform/story/story_loader.h"
#include "platform/ui/image.h"
#include "scenes/resources_image.h"
#include "scenes/resources_sprite.h"
#include "story/game_commands.h"
#include "tests/support/art_folder.h"

namespace pouty {
namespace {

// Sends pictures from a flowchart into a small scene and checks both the sprites shown and the
// links held on shared picture records. The fixture writes two art files, builds Main with
// Preview, Poster and Wall, and loads kPictures; Run then executes one block. Wall starts with the
// same picture that Preview will ask for, which lets the tests count links on one record. The last
// test needs no scene, as it only loads faulty text and compares the diagnostics.
constexpr const char* kPictures = R"(
flowchart: pictures
variables:
  item: {type: string, default: hat}
  after: int
blocks:
  Preview:
    - SetResourceImage: {rUiImage: Main/Preview, SpritePath: "shop/{$item}.svg"}
    - set: {var: after, value: 1}
  Poster:
    - SetImage: {uiImage: Main/Poster, newSprite: shop/scarf.svg}
    - SetSprite: {sprite: Main/Wall, newSprite: shop/scarf.svg}
    - set: {var: after, value: 2}
  Clear:
    - SetImage: {uiImage: Main/Poster}
    - SetSprite: {sprite: Main/Wall}
  Nowhere:
    - SetResourceImage: {rUiImage: Main/Missing, SpritePath: shop/hat.svg}
    - SetImage: {uiImage: Main/Missing, newSprite: shop/hat.svg}
    - SetSprite: {sprite: Main/Missing, newSprite: shop/hat.svg}
    - set: {var: after, value: 3}
)";

class PictureCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGameStoryCommands();
    // Both files must exist before the flowchart is loaded, because the loader warns of pictures
    // it cannot find and the fixture expects no warnings.
    art.Svg("shop/hat.svg");
    art.Svg("shop/scarf.svg");
    GameObject* main = engine.scene().Create("Main");
    GameObject* preview = main->CreateChild("Preview");
    previewImage = preview->AddComponent<Image>();
    resourceImage = preview->AddComponent<ResourcesImage>();
    poster = main->CreateChild("Poster")->AddComponent<Image>();
    GameObject* wall = main->CreateChild("Wall");
    // Wall stays inactive until SpritePath is set, so its component wakes with the path already in
    // place.
    wall->SetActive(false);
    wallSprite = wall->AddComponent<SpriteRenderer>();
    wallPath = wall->AddComponent<ResourcesSprite>();
    wallPath->SpritePath = "shop/hat.svg";
    wall->SetActive(true);
    Diagnostics diag;
    auto def = LoadFlowchartText(kPictures, "pictures.yaml", diag);
    ASSERT_TRUE(diag.ok()) << diag.Format();
    EXPECT_TRUE(diag.warnings().empty());
    flowchart = main->CreateChild("Story")->AddComponent<Flowchart>();
    flowchart->Load(def);
  }
  void Run(const char* block) { ASSERT_TRUE(flowchart->ExecuteBlock(block)) << block; }

  // Members are destroyed from the bottom up, so the art folder outlasts the engine and the render
  // system. The pointers below are borrowed from the engine's scene.
  ArtFolder art;
  Engine engine;
  RenderSystem render;
  Image* previewImage = nullptr;
  ResourcesImage* resourceImage = nullptr;
  Image* poster = nullptr;
  SpriteRenderer* wallSprite = nullptr;
  ResourcesSprite* wallPath = nullptr;
  Flowchart* flowchart = nullptr;
};

TEST_F(PictureCommands, AResourceImageTakesTheSubstitutedPath) {
  Run("Preview");
  EXPECT_EQ(flowchart->GetIntegerVariable("after"), 1);
  // With item at its default, "shop/{$item}.svg" becomes "shop/hat.svg", the path Wall already
  // uses. Preview's link and Wall's make the two counted below.
  EXPECT_EQ(resourceImage->SpritePath(), "shop/hat.svg");
  ASSERT_NE(previewImage->sprite, nullptr);
  EXPECT_EQ(previewImage->sprite, wallSprite->sprite) << "shared with the sprite of the same path";
  EXPECT_EQ(resourceImage->SpriteResource()->LinksCount(), 2);

  // This turns the path into "shop/none.svg", which was not written. Preview then gives back its
  // link to the hat, and the count falls from 2 to 1.
  flowchart->SetStringVariable("item", "none");
  flowchart->SetIntegerVariable("after", 0);
  Run("Preview");
  EXPECT_EQ(previewImage->sprite, nullptr) << "a path without a picture leaves the image empty";
  EXPECT_EQ(flowchart->GetIntegerVariable("after"), 1) << "and the story goes on";
  EXPECT_EQ(wallPath->SpriteResource()->LinksCount(), 1);
}

TEST_F(PictureCommands, PicturesGoIntoImagesAndSpritesAndOut) {
  Run("Poster");
  EXPECT_EQ(flowchart->GetIntegerVariable("after"), 2);
  ASSERT_NE(poster->sprite, nullptr);
  EXPECT_EQ(poster->sprite->name(), "art/shop/scarf.svg");
  EXPECT_EQ(wallSprite->sprite, poster->sprite);
  EXPECT_EQ(wallPath->SpriteResource(), nullptr) << "the driven sprite gave its path's link back";
  // A record with no links left stays in the table, so the lookup by path still succeeds. Its key
  // has no "art/" in front, unlike the sprite's name above.
  EXPECT_EQ(render.sprites().records.at("shop/hat.svg")->LinksCount(), 0);

  // The commands in this block leave newSprite out, which takes the picture away instead of
  // keeping the old one.
  Run("Clear");
  EXPECT_EQ(poster->sprite, nullptr);
  EXPECT_EQ(wallSprite->sprite, nullptr);
}

TEST_F(PictureCommands, MissingTargetsAreReportedAndTheStoryGoesOn) {
  LogCapture log;
  Run("Nowhere");
  EXPECT_EQ(flowchart->GetIntegerVariable("after"), 3);
  // One message for each of the three commands, each naming the path it could not find.
  EXPECT_EQ(log.Count("Main/Missing"), 3);
}

TEST(PictureCommandsCheck, TheLoaderRefusesPathsOutsideTheArtAndWarnsOfMissingPictures) {
  RegisterGameStoryCommands();
  ArtFolder art;
  art.Svg("shop/hat.svg");
  Diagnostics diag;
  LoadFlowchartText(R"(flowchart: bad
blocks:
  B:
    - SetResourceImage: {rUiImage: Main/Preview, SpritePath: ../secret.svg}
    - SetImage: {uiImage: Main/Poster, newSprite: /etc/passwd}
    - SetSprite: {sprite: Main/Wall, newSprite: shop/typo.svg}
    - SetResourceImage: {SpritePath: shop/hat.svg, newSprite: shop/hat.svg}
)",
                    "bad.yaml", diag);
  EXPECT_EQ(diag.Format(),
            "bad.yaml:4:62: error: SetResourceImage: '../secret.svg' is not a path inside content/art\n"
            "bad.yaml:5:51: error: SetImage: '/etc/passwd' is not a path inside content/art\n"
            "bad.yaml:7:25: error: SetResourceImage needs 'rUiImage' (an object path such as Main/HUD/Shop)\n"
            "bad.yaml:7:52: error: unknown parameter 'newSprite' of SetResourceImage\n"
            "bad.yaml:6:49: warning: SetSprite: no picture 'shop/typo.svg' in content/art\n");
}

}  // namespace
}  // namespace pouty
