// The wardrobe on the character: the shipped catalogue over the character
// built from her shipped art, as the main scene joins them. What is worn
// shows on her pieces, a shop preview shows at once and its undo puts back
// what was worn, colours reach the layers of their channel, and an item
// whose pictures are not there yet leaves her in her base clothes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "scenes/character_view.h"
#include "scenes/clothes_manager.h"
#include "scenes/room_view.h"
#include "tests/persistence/store_world.h"
#include "wardrobe/avatar_dresser.h"
#include "wardrobe/clothes_controller.h"
#include "wardrobe/clothes_type.h"
#include "wardrobe/wardrobe_catalogue.h"

namespace pouty {
namespace {

namespace fs = std::filesystem;
using testing::Device;
using testing::GameRun;

fs::path Content() { return fs::path(POUTY_SOURCE_DIR) / "content"; }

struct DressedRun {
  explicit DressedRun(const Device& device) : run(device, false) {
    GameObject* main = run.engine->scene().Find("Main");
    GameObject* canvas = main->CreateChild("Room");
    canvas->AddComponent<Canvas>();
    GameObject* stage = canvas->CreateChild("Stage");
    RectOf(stage)->Stretch();
    room = stage->AddComponent<RoomView>();
    room->Background = stage->CreateChild("Background")->AddComponent<Image>();
    nika = BuildCharacter(stage);
    nika->Room = room;
    room->Character = RectOf(nika->gameObject());
    Diagnostics diag;
    WardrobeCatalogue catalogue = LoadWardrobeCatalogue(Content() / "data" / "wardrobe.yaml", diag);
    EXPECT_TRUE(diag.ok()) << diag.Format();
    GameObject* root = main->CreateChild("ClothesController");
    clothes = root->AddComponent<ClothesController>();
    BuildWardrobe(catalogue, *root, *clothes);
    dresser = nika->gameObject()->AddComponent<AvatarDresser>();
    dresser->Wardrobe = clothes;
    dresser->Character = nika;
    dresser->Room = room;
    dresser->Bind();
    run.Step(0.02);
    clothes->Init();
    run.Step(0.02);
  }
  GameObject* Layer(const char* costume, const char* piece, const char* layer) {
    const CharacterView::Costume* c = nika->FindCostume(costume);
    for (size_t k = 0; c && k < c->pieces.size(); ++k)
      if (c->pieces[k] && c->pieces[k]->parent() == nika->Piece(piece)) return c->pieces[k]->Find(layer);
    return nullptr;
  }
  bool Drawn(const char* costume) {
    const CharacterView::Costume* c = nika->FindCostume(costume);
    for (GameObject* p : c->pieces)
      if (p && p->activeInHierarchy()) return true;
    return false;
  }
  GameRun run;
  RoomView* room = nullptr;
  CharacterView* nika = nullptr;
  ClothesController* clothes = nullptr;
  AvatarDresser* dresser = nullptr;
};

class AvatarDresserTest : public ::testing::Test {
 protected:
  TempFolder dir;
  Device device{dir.path / "a", dir.path / "cloud"};
};

TEST_F(AvatarDresserTest, SheWearsTheDefaultsAndAPreviewShowsAtOnceUntilTheShopCloses) {
  DressedRun w(device);
  EXPECT_EQ(w.dresser->CostumeNumber(), 1);
  EXPECT_TRUE(w.Drawn("tshirt"));
  ASSERT_NE(w.Layer("tshirt", "Breast", "main"), nullptr);
  EXPECT_TRUE(w.Layer("tshirt", "Left_shoulder", "main")->activeInHierarchy()) << "the sleeve turns with the arm";
  const CharacterView::Hairstyle* bob = w.nika->FindHairstyle("bob");
  const CharacterView::Hairstyle* bun = w.nika->FindHairstyle("bun");
  ASSERT_TRUE(bob && bun);
  EXPECT_TRUE(bob->back->activeInHierarchy());
  EXPECT_FALSE(bun->back->activeInHierarchy());

  // A preview shows within the frame.
  w.clothes->OnOpenShop("Costume");
  w.clothes->ShowItem("Costume", "hoodie");
  w.run.engine->RunFrames(1);
  EXPECT_FALSE(w.Drawn("tshirt"));
  const bool hoodieDrawn = w.nika->FindCostume("hoodie") && w.Drawn("hoodie");
  // The hood covers the head and hides the fringe; without its pictures
  // she wears her base clothes and keeps her fringe.
  EXPECT_EQ(w.dresser->CostumeNumber(), hoodieDrawn ? 4 : 0);
  EXPECT_EQ(w.nika->TopHair->activeSelf(), !hoodieDrawn);
  // Another tab puts the costume back and previews the hair.
  w.clothes->ShowItem("Hair", "bun");
  w.run.engine->RunFrames(1);
  EXPECT_TRUE(w.Drawn("tshirt"));
  EXPECT_TRUE(bun->back->activeInHierarchy());
  EXPECT_TRUE(bun->front->activeInHierarchy()) << "the bun wears the pinned fringe";
  EXPECT_FALSE(bob->back->activeInHierarchy());
  w.clothes->OnCloseShop();
  w.run.engine->RunFrames(1);
  EXPECT_TRUE(w.Drawn("tshirt"));
  EXPECT_TRUE(w.nika->TopHair->activeSelf());
  EXPECT_TRUE(bob->back->activeInHierarchy());
}

TEST_F(AvatarDresserTest, EachChannelColourReachesItsOwnLayers) {
  DressedRun w(device);
  const Color red(1, 0, 0, 1), green(0, 1, 0, 1), blue(0, 0, 1, 1);
  // One slot at a time: the shop's colour preview of one slot is undone
  // when another slot's is shown.
  w.clothes->ShowColor("Costume", "#FF0000FF", "costume_color_0");
  w.run.engine->RunFrames(1);
  EXPECT_EQ(w.Layer("tshirt", "Breast", "main")->GetComponent<Image>()->color, red);
  EXPECT_EQ(w.Layer("tshirt", "Left_arm", "main")->GetComponent<Image>()->color, red) << "the forearm's sleeve too";
  EXPECT_EQ(w.Layer("tshirt", "Body", "trim")->GetComponent<Image>()->color,
            ClothesType::stringToColor(w.clothes->GetPart("Costume")->DefaultColor))
      << "the other channel keeps the slot's own colour";
  EXPECT_EQ(w.Layer("tshirt", "Breast", "fixed")->GetComponent<Image>()->color, Color::White()) << "never tinted";
  w.clothes->ShowColor("Hair", "#00FF00FF", "hair_color_0");
  w.run.engine->RunFrames(1);
  const CharacterView::Hairstyle* bob = w.nika->FindHairstyle("bob");
  EXPECT_EQ(bob->back->GetComponent<Image>()->color, green);
  EXPECT_EQ(bob->front->GetComponent<Image>()->color, green);
  // A style whose fringe is still switched off when the colour comes (the
  // pinned fringe shows from the next frame) wears it too.
  w.clothes->ShowItem("Hair", "bun");
  w.clothes->ShowColor("Hair", "#00FF00FF", "hair_color_0");
  w.run.engine->RunFrames(1);
  const CharacterView::Hairstyle* bun = w.nika->FindHairstyle("bun");
  EXPECT_EQ(bun->back->GetComponent<Image>()->color, green);
  EXPECT_EQ(bun->front->GetComponent<Image>()->color, green);
  w.clothes->ShowColor("Eyes", "#0000FFFF", "eyes_color_0");
  w.run.engine->RunFrames(1);
  EXPECT_EQ(w.nika->Iris->color, blue);
}

// Items whose pictures are not there yet: nothing breaks, the room stays,
// and each is said once.
TEST_F(AvatarDresserTest, ItemsWithoutPicturesLeaveTheBaseAndTheRoom) {
  LogCapture log;
  DressedRun w(device);
  const bool parkDrawn = fs::exists(Content() / "art" / "wardrobe" / "background" / "park.svg");
  w.clothes->ShowItem("Background", "park");
  w.run.engine->RunFrames(2);
  EXPECT_EQ(w.room->Background->gameObject()->activeSelf(), !parkDrawn);
  w.clothes->ShowItem("Accessories", "scarf");  // the backdrop preview is undone
  w.run.engine->RunFrames(1);
  EXPECT_TRUE(w.room->Background->gameObject()->activeSelf());
  w.clothes->OnCloseShop();
  w.run.engine->RunFrames(1);
  EXPECT_TRUE(w.room->Background->gameObject()->activeSelf());
  if (!parkDrawn) {
    EXPECT_EQ(log.Count("Background 'park' has no picture yet"), 1);
  }
}

// The costume numbers that hide the top hair belong to the costumes that
// cover the head, and every wardrobe id has its place on the character.
TEST(AvatarTable, HeadCoveringCostumesHaveTheNumbersThatHideTheTopHair) {
  Diagnostics diag;
  AvatarTable table = LoadAvatarTable(Content() / "data" / "avatar.yaml", diag);
  ASSERT_TRUE(diag.ok()) << diag.Format();
  WardrobeCatalogue catalogue = LoadWardrobeCatalogue(Content() / "data" / "wardrobe.yaml", diag);
  ASSERT_TRUE(diag.ok()) << diag.Format();
  std::set<std::string> covering;
  for (const AvatarCostume& c : table.costumes) {
    EXPECT_EQ(c.coversHead, ClothesManager::HidesTopHair(c.number)) << c.id << " has number " << c.number;
    if (c.coversHead) covering.insert(c.id);
    // Drawn costumes have head layers exactly when they cover the head.
    const fs::path dir = Content() / "art" / "wardrobe" / "costume" / c.id;
    if (!fs::exists(dir)) continue;
    bool head = false;
    for (const auto& e : fs::directory_iterator(dir)) head |= e.path().filename().string().rfind("Head.", 0) == 0;
    EXPECT_EQ(head, c.coversHead) << c.id;
  }
  EXPECT_EQ(covering, (std::set<std::string>{"hoodie", "towel", "winter_hat"}));
  for (const WardrobeItemRow& item : catalogue.Items) {
    if (item.Slot == "Costume") {
      EXPECT_NE(table.Costume(item.Id), nullptr) << item.Id;
    } else if (item.Slot == "Hair") {
      EXPECT_NE(table.HairStyle(item.Id), nullptr) << item.Id;
    } else if (item.Slot == "Accessories") {
      EXPECT_TRUE(table.accessories.count(item.Id)) << item.Id;
    }
  }
  EXPECT_EQ(table.mouths.size(), static_cast<size_t>(CharacterView::kMouths));
  // An accessory's picture names the piece it rides on in its first comment.
  for (const auto& [id, piece] : table.accessories) {
    std::ifstream in(Content() / "art" / "wardrobe" / "accessories" / (id + ".svg"));
    if (!in) continue;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t open = text.find("<!--"), close = text.find("-->", open);
    ASSERT_NE(close, std::string::npos) << id;
    std::string first = text.substr(open + 4, close - open - 4);
    first.erase(0, first.find_first_not_of(' '));
    first.erase(first.find_last_not_of(' ') + 1);
    EXPECT_EQ(first, piece) << id;
  }
}

}  // namespace
}  // namespace pouty
