// The wardrobe model over a real save store and real scrambled preferences,
// on a small catalogue of its own: what start-up wears and owns, what the
// shop's previews, purchases and undo leave in the file, and how stored text
// that an older version or an edited file left behind is read.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "persistence/saved_prefs.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/render/sprite_renderer.h"
#include "platform/story/flowchart.h"
#include "wardrobe/avatar_part.h"
#include "tests/persistence/store_world.h"
#include "wardrobe/clothes_controller.h"
#include "wardrobe/conflicts_controller.h"
#include "wardrobe/wardrobe_catalogue.h"

namespace pouty {
namespace {

using testing::Device;
using testing::GameRun;

// Costume is the single-choice slot with a default and two colour channels; Accessories is the
// multiselect slot that may be empty. The tests rely on these ids and on which of them start out
// owned, so a change here reaches most expectations below.
constexpr const char* kCatalogue = R"(
slots:
  - {id: Costume, channels: 2, default_items: [tshirt], default_color: "#FFFFFFFF"}
  - {id: Accessories, multiselect: true, default_items: []}
items:
  - {slot: Costume, id: tshirt, price: 0, preview: c/tshirt.png}
  - {slot: Costume, id: apron, price: 200, preview: c/apron.png}
  - {slot: Costume, id: hoodie, price: 450, preview: c/hoodie.png}
  - {slot: Costume, id: school, price: 120, preview: c/school.png}
  - {slot: Accessories, id: glasses, price: 100, preview: a/glasses.png}
  - {slot: Accessories, id: choker, price: 200, preview: a/choker.png}
  - {slot: Accessories, id: cat_ears, price: 500, preview: a/cat_ears.png}
)";

// One run of the game on a device: the save store, and the wardrobe built
// from the catalogue, each item drawn by one piece whose child carries the
// first channel's tag, and the slot's base piece tagged the same.
struct Wardrobe {
  // The order matters: the slots are built from the catalogue, then every item gets its piece, and
  // only then does Init read the stores and put the worn items on. Pieces added after Init would
  // miss the switching and tinting it does.
  explicit Wardrobe(const Device& device) : run(device, false) {
    Diagnostics diag;
    WardrobeCatalogue catalogue = ParseWardrobeCatalogue(kCatalogue, "fixture.yaml", diag);
    EXPECT_TRUE(diag.ok()) << diag.Format();
    GameObject* root = run.engine->scene().Find("Main")->CreateChild("ClothesController");
    clothes = root->AddComponent<ClothesController>();
    BuildWardrobe(catalogue, *root, *clothes);
    for (ClothesType* slot : clothes->avatarParts) {
      GameObject* base = slot->gameObject()->CreateChild("Base");
      // The base piece shares the first channel's tag with the items' cloth, so one colour must
      // reach both.
      base->tag = slot->ChannelKey(0);
      base->AddComponent<SpriteRenderer>();
      slot->BaseItems.push_back(base);
      for (ClothesItem& item : slot->Items) {
        GameObject* piece = slot->gameObject()->CreateChild(item.Id);
        GameObject* tinted = piece->CreateChild("Cloth");
        tinted->tag = slot->ChannelKey(0);
        tinted->AddComponent<SpriteRenderer>();
        // Index 3 is only this fixture's choice among an item's pieces; Tint and the visibility
        // checks must read the same index.
        item.objects[3] = piece;
      }
    }
    run.Step(0.02);
    clothes->Init();
  }
  ClothesType& Part(const char* id) { return *clothes->GetPart(id); }
  std::string Stored(const std::string& key) { return run.save->GetString(key, "<none>"); }
  // The item must exist in the slot and have its piece: nothing on this path is checked for null.
  Color Tint(const char* slot, const char* item) {
    return Part(slot).GetItem(item)->objects[3]->Find("Cloth")->GetComponent<SpriteRenderer>()->color;
  }
  // Returns a copy, so a list taken before a call is not changed by it.
  std::vector<std::string> Worn(const char* slot) { return Part(slot).Selected; }
  bool Shown(const char* slot, const char* item) { return clothes->IsItemShowed(slot, item); }

  // The run owns the engine and its scene, and clothes points into that scene, so the pointer is
  // good only as long as the run.
  GameRun run;
  ClothesController* clothes = nullptr;
};

class WardrobeTest : public ::testing::Test {
 protected:
  // The folder is declared before the device because the device's paths are built from it. Both
  // outlive a Wardrobe made in a test, so a second Wardrobe on the same device is the next start
  // of the game with the same save.
  TempFolder dir;
  Device device{dir.path / "a", dir.path / "cloud"};
  LogCapture log;
  using List = std::vector<std::string>;
};

// The defaults count as worn and as owned, items and colour alike, but they live in memory only:
// after start-up none of the four keys may exist in the save.
TEST_F(WardrobeTest, EmptyStoresWearAndOwnTheDefaultsAndWriteNothing) {
  Wardrobe w(device);
  EXPECT_EQ(w.Worn("Costume"), List{"tshirt"});
  EXPECT_TRUE(w.Shown("Costume", "tshirt"));
  EXPECT_FALSE(w.Shown("Costume", "apron"));
  EXPECT_FALSE(w.Part("Costume").GetItem("apron")->objects[3]->activeSelf());
  EXPECT_EQ(w.Part("Costume").Bying, List{"tshirt"});
  EXPECT_EQ(w.Part("Costume").ByingColors, List{"#FFFFFFFF"});
  EXPECT_TRUE(w.Part("Accessories").Selected.empty());
  EXPECT_TRUE(w.Part("Accessories").Bying.empty());
  EXPECT_EQ(w.Tint("Costume", "tshirt"), Color::White());
  // Putting the stored items back on at start-up is no change to save.
  for (const char* key : {"selected-Costume", "bying-Costume", "byingColors-Costume", "costume_color_0"})
    EXPECT_EQ(w.Stored(key), "<none>") << key;
}

TEST_F(WardrobeTest, ListsAnOlderVersionLeftInThePreferencesAreTakenOverUntilTheFileHasItsOwn) {
  {
    Wardrobe w(device);  // the preferences need this device's folders
    SavedPrefs::SetString("bying-Costume", "tshirt|apron|");
    SavedPrefs::SetString("selected-Costume", "apron|");
    // Six lower-case digits without alpha; the list is brought to the normal form on reading, so
    // the colour is found as "#FF0000FF".
    SavedPrefs::SetString("byingColors-Costume", "#ff0000|");
    // The constructor has already run Init with empty preferences, so it runs again to read the
    // lists just set.
    w.clothes->Init();
    EXPECT_EQ(w.Worn("Costume"), List{"apron"});
    EXPECT_EQ(w.Part("Costume").Bying, (List{"tshirt", "apron"}));
    EXPECT_TRUE(w.Part("Costume").HasColor("#FF0000FF"));
    w.clothes->OnOpenShop("Costume");
    w.clothes->ShowItem("Costume", "hoodie");
    // Buying while the item is previewed turns the preview into the worn item, so closing the shop
    // keeps the hoodie and does not go back to the apron.
    w.clothes->OnItemByed("Costume", "hoodie");
    w.clothes->OnCloseShop();
    // The purchase writes the whole list, including the two items taken over from the preferences,
    // and from here on the file stands by itself.
    EXPECT_EQ(w.Stored("bying-Costume"), "tshirt|apron|hoodie|");
    EXPECT_EQ(w.Stored("selected-Costume"), "hoodie|");
    // A later change in the preferences must lose against the key the file now has: school may not
    // appear in the next run.
    SavedPrefs::SetString("bying-Costume", "school|");
  }
  Wardrobe again(device);
  EXPECT_EQ(again.Part("Costume").Bying, (List{"tshirt", "apron", "hoodie"}));
  EXPECT_EQ(again.Worn("Costume"), List{"hoodie"});
  EXPECT_TRUE(again.Part("Costume").HasColor("#FF0000")) << "no colour was bought: still the older version's";
}

TEST_F(WardrobeTest, TakingOffSeveralOwnedAccessoriesIsSavedAtOnceAndUnboughtPreviewsAreUndone) {
  {
    Wardrobe w(device);
    w.run.save->SetString("bying-Accessories", "glasses|choker|");
    w.run.save->SetString("selected-Accessories", "glasses|choker|");
    w.clothes->Init();
    w.clothes->OnOpenShop("Accessories");
    // In a multiselect slot, showing an item that is already on takes it off. The glasses are
    // owned, so the change goes to the file at once, without waiting for the shop to close.
    w.clothes->ShowItem("Accessories", "glasses");
    EXPECT_EQ(w.Stored("selected-Accessories"), "choker|");
    // The cat ears are shown but not owned. They stay out of the stored list even when the
    // choker's change is saved while they are visible.
    w.clothes->ShowItem("Accessories", "cat_ears");
    w.clothes->ShowItem("Accessories", "choker");
    EXPECT_EQ(w.Stored("selected-Accessories"), "");
    w.clothes->ShowItem("Accessories", "choker");  // and back on
    EXPECT_TRUE(w.Shown("Accessories", "cat_ears"));
    // Closing undoes only the unbought preview: the cat ears go, while the glasses stay off and
    // the choker stays on, as the player left them.
    w.clothes->OnCloseShop();
    EXPECT_EQ(w.Worn("Accessories"), List{"choker"});
    EXPECT_FALSE(w.Shown("Accessories", "cat_ears"));
    EXPECT_FALSE(w.Shown("Accessories", "glasses"));
    // A single-choice slot: the preview goes, the worn item comes back.
    w.clothes->OnOpenShop("Costume");
    w.clothes->ShowItem("Costume", "hoodie");
    EXPECT_EQ(w.Worn("Costume"), List{"hoodie"});
    w.clothes->OnCloseShop();
    EXPECT_EQ(w.Worn("Costume"), List{"tshirt"});
  }
  Wardrobe again(device);
  EXPECT_EQ(again.Worn("Accessories"), List{"choker"});
  EXPECT_EQ(again.Worn("Costume"), List{"tshirt"});
}

// The first half checks the list reader alone, the second half the same rules through Init and a
// purchase.
TEST_F(WardrobeTest, StoredListsAreReadDefensively) {
  constexpr size_t kMax = ClothesType::kMaxIdLength;
  // One character over the limit is dropped as an entry while its neighbours stay; an id of
  // exactly the limit is kept. Empty entries vanish, a missing last bar does no harm, and a
  // repeated id counts once.
  std::string tooLong(kMax + 1, 'x');
  struct Case {
    std::string stored;
    List read;
  } cases[] = {
      {"a||b|", {"a", "b"}},
      {"|a|", {"a"}},
      {"a|b", {"a", "b"}},
      {"a|a|b|", {"a", "b"}},
      {"", {}},
      {"|||", {}},
      {"a|" + tooLong + "|b|", {"a", "b"}},
      {std::string(kMax, 'y') + "|", {std::string(kMax, 'y')}},
  };
  for (const Case& c : cases) EXPECT_EQ(ClothesType::FromListString(c.stored, kMax), c.read) << c.stored;

  Wardrobe w(device);
  w.run.save->SetString("bying-Accessories", "glasses||choker|../../etc/passwd|");
  w.run.save->SetString("selected-Accessories", "||choker|");
  w.clothes->Init();
  EXPECT_EQ(w.Worn("Accessories"), List{"choker"});
  EXPECT_TRUE(w.Part("Accessories").HasItem("glasses"));
  EXPECT_FALSE(w.Part("Accessories").HasItem(""));
  w.clothes->OnItemByed("Accessories", "cat_ears");
  // The entry the catalogue does not know is kept in the bought list and written back with the
  // next purchase; only the empty entry is gone.
  EXPECT_EQ(w.Stored("bying-Accessories"), "glasses|choker|../../etc/passwd|cat_ears|");
  // The cat ears were bought without being tried on, so buying alone does not put them on.
  EXPECT_EQ(w.Stored("selected-Accessories"), "choker|");
}

TEST_F(WardrobeTest, AReloadDuringAShopEditStartsFromTheLoadedFileAlone) {
  Wardrobe w(device);
  w.run.save->SetString("bying-Costume", "tshirt|apron|");
  w.run.save->SetString("selected-Costume", "apron|");
  w.clothes->Init();
  w.clothes->OnOpenShop("Costume");
  // This leaves an open edit with the apron as the item to return to, which the reload must
  // discard.
  w.clothes->ShowItem("Costume", "hoodie");
  // The cloud copy from another device replaces the file, and start-up runs again.
  w.run.save->SetString("bying-Costume", "tshirt|school|");
  w.run.save->SetString("selected-Costume", "school|");
  w.clothes->Init();
  // The loaded lists replace those in memory and are not merged with them: the apron of the
  // earlier file is no longer owned.
  EXPECT_EQ(w.Part("Costume").Bying, (List{"tshirt", "school"}));
  EXPECT_EQ(w.Worn("Costume"), List{"school"});
  EXPECT_FALSE(w.Shown("Costume", "hoodie"));
  // With no slot under edit, the close below has nothing to undo. Were the old edit kept, it would
  // put the apron back on.
  EXPECT_FALSE(w.clothes->selectedPart.has_value());
  w.clothes->OnCloseShop();  // the shop closes after the reload: nothing of the old file comes back
  EXPECT_EQ(w.Worn("Costume"), List{"school"});
  w.clothes->OnItemByed("Costume", "hoodie");
  // The purchase is added to the reloaded list, so neither the apron nor any other leftover
  // reaches the file.
  EXPECT_EQ(w.Stored("bying-Costume"), "tshirt|school|hoodie|");
}

TEST_F(WardrobeTest, ColourTextsRoundTripExactlyAndOutOfRangeChannelsAreClamped) {
  for (int v = 0; v < 256; ++v) {
    auto b = [](int x) { return static_cast<uint8_t>(x); };
    // The four channels get different values, so swapped channels show up. For v = 16 the bytes
    // are 16, 239, 8 and 74, and the text is "#10EF084A".
    std::string text = ClothesType::colorToString(Color::FromBytes(b(v), b(255 - v), b(v / 2), b(v ^ 0x5A)));
    auto back = ClothesType::stringToColor(text);
    ASSERT_TRUE(back) << text;
    EXPECT_EQ(ClothesType::colorToString(*back), text);
    // Reads the red digits without the class's own parser; a round trip alone would also pass if
    // both directions shared one mistake.
    EXPECT_EQ(std::stoi(text.substr(1, 2), nullptr, 16), v) << text;
  }
  struct Case {
    const char* text;
    const char* normal;  // nullptr: not a colour
  } cases[] = {
      {"#ff8000", "#FF8000FF"}, {"#12345678", "#12345678"}, {"#abcdef00", "#ABCDEF00"}, {"", nullptr},
      {"#", nullptr},           {"#12345", nullptr},        {"#1234567", nullptr},     {"red", nullptr},
      {"#GG0000", nullptr},     {"12345678", nullptr},      {"#1234567890", nullptr},
  };
  // Accepted texts are "#" with six or eight hex digits; six get "FF" as alpha and letters become
  // upper case. Other lengths, a missing "#" or a digit outside hex give no colour.
  for (const Case& c : cases) {
    auto normal = ClothesType::NormalColor(c.text);
    EXPECT_EQ(normal.value_or("<none>"), c.normal ? c.normal : "<none>") << c.text;
  }
  // 1.5 and 2 clamp to FF and -0.2 to 00, while 0.5 * 255 = 127.5 rounds up to 128, which is 80 in
  // hex.
  EXPECT_EQ(ClothesType::colorToString(Color(1.5f, -0.2f, 0.5f, 2.f)), "#FF0080FF");
  // NaN must be handled apart from the clamping, since it compares false with both limits; it
  // becomes 00, as negative infinity does, and positive infinity becomes FF.
  EXPECT_EQ(ClothesType::colorToString(Color(NAN, INFINITY, -INFINITY, 0.f)), "#00FF0000");
  auto [low, high] = ClothesItem::StartColorRange(Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_NEAR(low.r, 0.4f, 1e-6f);
  EXPECT_NEAR(low.a, 0.f, 1e-6f);
  EXPECT_NEAR(high.b, 0.6f, 1e-6f);
  EXPECT_NEAR(high.a, 2.f, 1e-6f);
}

TEST_F(WardrobeTest, ABoughtColourIsSavedAndSurvivesThePaletteAndTheNextStart) {
  const std::string channel = "costume_color_0";
  {
    Wardrobe w(device);
    w.clothes->OnOpenShop("Costume");
    w.clothes->ShowColor("Costume", "#e8434f", channel);
    EXPECT_EQ(w.Tint("Costume", "tshirt"), *ClothesType::stringToColor("#E8434F"));
    // Closing the palette ends the colour preview while the shop itself stays open.
    w.clothes->OnClosePalette();
    EXPECT_EQ(w.Tint("Costume", "tshirt"), Color::White()) << "an unbought colour is put back";
    w.clothes->ShowColor("Costume", "#e8434f", channel);
    w.clothes->OnColorByed("Costume", "#e8434f");
    EXPECT_EQ(w.Stored(channel), "#E8434FFF");
    // The default colour heads the stored list because it was owned from the start, and the bought
    // one follows in its normal form.
    EXPECT_EQ(w.Stored("byingColors-Costume"), "#FFFFFFFF|#E8434FFF|");
    w.clothes->OnClosePalette();
    // The undo now has to lead to the bought colour, not to the white the shop was opened with.
    w.clothes->ShowColor("Costume", "#4A90D9", channel);  // a look at another, not bought
    w.clothes->OnCloseShop();
    EXPECT_EQ(w.Tint("Costume", "tshirt"), *ClothesType::stringToColor("#E8434FFF"));
    EXPECT_TRUE(w.Part("Costume").HasColor("#E8434F"));
  }
  Wardrobe again(device);
  EXPECT_EQ(again.Tint("Costume", "tshirt"), *ClothesType::stringToColor("#E8434F"));
  EXPECT_EQ(again.Part("Costume").BaseItems[0]->GetComponent<SpriteRenderer>()->color,
            *ClothesType::stringToColor("#E8434F"));
  EXPECT_EQ(again.Tint("Costume", "hoodie"), Color::White()) << "only worn items are tinted";
}

TEST_F(WardrobeTest, StoredColoursThatDoNotReadFallBackToTheDefault) {
  Wardrobe w(device);
  // Far longer than a colour may be, so the channel falls back to the slot's default colour,
  // white.
  w.run.save->SetString("costume_color_0", "#" + std::string(40, 'F'));
  // Entries are judged one by one: the readable colour is kept and gains its alpha, the other two
  // are dropped. Since a list is stored, the default colour is not added to it.
  w.run.save->SetString("byingColors-Costume", "#123456|nonsense|#" + std::string(40, '0') + "|");
  w.clothes->Init();
  EXPECT_EQ(w.Tint("Costume", "tshirt"), Color::White());
  EXPECT_EQ(w.Part("Costume").ByingColors, List{"#123456FF"});
}

TEST_F(WardrobeTest, UnknownSlotsItemsAndIndexesDoNothingAndAreLoggedOnce) {
  Wardrobe w(device);
  // The whole file is compared before and after, so a write under any key would be noticed, not
  // just under the keys named here.
  std::string file = testing::ReadFile(device.SaveFile());
  // The second round repeats every call, so the count of 1 below shows that a repeated fault is
  // not logged again.
  for (int twice = 0; twice < 2; ++twice) {
    w.clothes->SetItem("Hats", "cap");
    w.clothes->SetItem("Costume", "cape");
    w.clothes->ShowItem("Hats", "cap");
    w.clothes->OnItemByed("Costume", "cape");
    // Both parts are real items, but an id with a bar would read back from the stored list as two,
    // so it must be refused as a whole.
    w.clothes->OnItemByed("Costume", "tshirt|apron");
    w.clothes->OnColorByed("Hats", "#FFFFFF");
    w.clothes->OnCloseShop();
    w.Part("Costume").Select(99);
    w.Part("Costume").Select(-1);
    w.Part("Costume").AddColor("hats_color_0", "#FFFFFF");
    w.Part("Costume").AddColor("costume_color_0", "not a colour");
  }
  EXPECT_EQ(testing::ReadFile(device.SaveFile()), file);
  EXPECT_EQ(w.Worn("Costume"), List{"tshirt"});
  EXPECT_EQ(w.Part("Costume").Bying, List{"tshirt"});
  for (const char* said : {"No wardrobe slot Hats", "has no item cape", "cannot sell the item cape",
                           "cannot sell the item tshirt|apron", "has no item number 99", "has no item number -1",
                           "cannot sell the colour #FFFFFF for hats_color_0"})
    EXPECT_EQ(log.Count(said), 1) << said;
}

TEST_F(WardrobeTest, ConflictingObjectsStayHiddenWhileTheirRivalIsOnAndComeBackUnlessTheStorySaysNo) {
  struct Case {
    // A variable the story does not declare does not hold the hair back, and neither does one that
    // is false; only a declared, true variable keeps it hidden.
    bool declared, flag, hairBack;
  } cases[] = {{false, false, true}, {true, false, true}, {true, true, false}};
  for (const Case& c : cases) {
    Wardrobe w(device);
    GameObject* main = w.run.engine->scene().Find("Main");
    auto def = std::make_shared<FlowchartDefinition>();
    def->name = "bath";
    if (c.declared) def->variables.push_back(Variable{"InShower", VariableValue(c.flag)});
    main->CreateChild("Bath")->AddComponent<Flowchart>()->Load(def);
    GameObject* hair = main->CreateChild("TopHair");
    GameObject* hood = main->CreateChild("Hood");
    auto* conflicts = hood->AddComponent<ConflictsController>();
    // The null entry stands for an unset reference, which both the hiding and the restoring have
    // to skip.
    conflicts->ConflictsObjects = {hair, nullptr};
    // Each pair is a flowchart name and a variable in it. The first names a flowchart the scene
    // does not have, which must not prevent the return of the hair.
    conflicts->RestoreBools = {{"absent", "flag"}, {"bath", "InShower"}};
    w.run.Step(0.1);
    EXPECT_FALSE(hair->activeSelf());
    // No frame runs between this and the check, so the hair has to come back within the call that
    // switches the hood off.
    hood->SetActive(false);
    EXPECT_EQ(hair->activeSelf(), c.hairBack) << c.declared << c.flag;
  }
}

// Records what a derived part is asked to put on.
struct RecordingPart : AvatarPart {
  std::vector<std::string> selected;
  int hidden = 0;
  // The overrides only write down the calls and leave out the base behaviour, so the order and
  // number of requests can be checked without any pieces.
  void Select(std::string_view id) override { selected.emplace_back(id); }
  void HideAll() override { ++hidden; }
};

TEST_F(WardrobeTest, AvatarPartReadsTheSharedKeysWithoutTheOlderPreferences) {
  Wardrobe w(device);
  SavedPrefs::SetString("bying-Face", "smile|");
  w.run.save->SetString("selected-Face", "pout||blush|");
  auto* part = w.run.engine->scene().Find("Main")->CreateChild("Face")->AddComponent<RecordingPart>();
  // Id and defaults are set before the step, because it is during the step that the part reads the
  // keys made from its Id.
  part->Id = "Face";
  part->DefaultItems = "pout|";
  w.run.Step(0.05);
  EXPECT_EQ(part->hidden, 1);
  EXPECT_EQ(part->selected, (List{"pout", "blush"}));
  EXPECT_EQ(part->Bying, List{"pout"}) << "the default, not the preferences";
  part->AddItem("grin");
  // Refused because of the bar, so the stored list gains only "grin".
  part->AddItem("a|b");
  EXPECT_EQ(w.Stored("bying-Face"), "pout|grin|");
  part->SaveSelected("grin|");
  EXPECT_EQ(w.Stored("selected-Face"), "grin|");
}

}  // namespace
}  // namespace pouty
