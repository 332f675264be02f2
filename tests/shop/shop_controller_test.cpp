// The shop over the real wardrobe model, game state and save store, on a
// small catalogue of its own and a plain list-button template: what the buy
// button offers, what a purchase pays and keeps, the locks and badges of the
// current level, the undo at a tab switch and at closing, and the opener's
// guard.
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/color_picker.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "shop/preview_button.h"
#include "shop/shop_button.h"
#include "shop/shop_controller.h"
#include "tests/core/game_world.h"
#include "tests/support/art_folder.h"
#include "wardrobe/clothes_controller.h"
#include "wardrobe/wardrobe_catalogue.h"

namespace pouty {
namespace {

// Levels by total: 0 from 0, 1 from 100, 2 from 500 (the game world's table).
constexpr const char* kCatalogue = R"(
slots:
  - {id: Background, default_items: [room]}
  - {id: Costume, channels: 2, default_items: [tshirt], default_color: "#FFFFFFFF"}
  - {id: Accessories, multiselect: true, default_items: []}
items:
  - {slot: Background, id: room, price: 0, preview: b/room.png}
  - {slot: Background, id: park, price: 300, level: 1, preview: b/park.png}
  - {slot: Costume, id: tshirt, price: 0, preview: c/tshirt.png}
  - {slot: Costume, id: apron, price: 200, preview: c/apron.png}
  - {slot: Costume, id: hoodie, price: 450, level: 1, preview: c/hoodie.png}
  - {slot: Costume, id: evening, price: 900, level: 2, preview: c/evening.png}
  - {slot: Accessories, id: glasses, price: 100, preview: a/glasses.png}
  - {slot: Accessories, id: choker, price: 200, level: 1, preview: a/choker.png}
)";

// Each block only adds one to a counter, so a test can read from reactions and purchases how often
// the shop ran it.
constexpr const char* kShopFlowchart = R"(
flowchart: shop
variables:
  clothes: string
  bought: string
  reactions: int
  purchases: int
blocks:
  Reaction:
    - set: {var: reactions, op: add, value: 1}
  Purchase:
    - set: {var: purchases, op: add, value: 1}
)";

// In the store and in CurrentColor this reads "#FF0000FF": red, green, blue, alpha, two hex digits
// each.
constexpr Color kRed{1, 0, 0, 1};

// A plain struct and no fixture, so a test can build a new world for each case of a loop; ShopTest
// inherits it for the tests that need one world. Open comes first: until it has run the pointers
// below are null.
struct ShopWorld {
  // The balance and the total (which gives the level) the game starts with.
  // (Fatal failures here end only this helper: the callers check `shop`.)
  void Open(int balance, int total) {
    // Both numbers go into the store before w.Start(), so that the game starts with them. The
    // total alone decides the level: Open(5000, 100) gives level 1 however large the balance is.
    w.run.save->SetInt("currentBalance", balance);
    w.run.save->SetInt("totalBalance", total);
    Diagnostics diag;
    WardrobeCatalogue catalogue = ParseWardrobeCatalogue(kCatalogue, "fixture.yaml", diag);
    ASSERT_TRUE(diag.ok()) << diag.Format();
    GameObject* wardrobe = w.main->CreateChild("ClothesController");
    clothes = wardrobe->AddComponent<ClothesController>();
    BuildWardrobe(catalogue, *wardrobe, *clothes);
    flow = testing::AddFlowchart(w.main, kShopFlowchart, "shop");

    // The root is created inactive so that the fields can be filled in while the shop is still
    // closed. Switching it on, at the end of Open, is what opens the shop.
    GameObject* root = w.main->CreateChild("Shop", false);
    RectOf(root);
    shop = root->AddComponent<ShopController>();
    shop->guiController = w.gui;
    shop->clothesController = clothes;
    shop->ClothesFlowchart = flow;
    shop->ButtonsContainer = RectOf(root->CreateChild("Items"));
    shop->MenuPanel = root->CreateChild("Tabs");
    shop->ScrollPanel = root->CreateChild("List");
    shop->ShopPanel = root->AddComponent<Image>();
    shop->ColorPicker = root->CreateChild("Palette")->AddComponent<ColorPicker>();
    // Every button made here carries a hidden Mark with the same tag, costume_color_1. The colour
    // test expects it shown on the button of that name and hidden on costume_color_0.
    shop->PreviewTemplate = [](GameObject* parent) {
      GameObject* o = parent->CreateChild("Preview", false);
      auto* p = o->AddComponent<PreviewButton>();
      p->Image = o->CreateChild("Picture")->AddComponent<Image>();
      p->Button = o->AddComponent<Button>();
      p->NovaLabel = o->CreateChild("Nova", false);
      GameObject* mark = o->CreateChild("Mark", false);
      mark->tag = "costume_color_1";
      return p;
    };
    // The order matters: the game starts, the wardrobe is initialised, and only then is the shop
    // switched on over it.
    ASSERT_TRUE(w.Start());
    clothes->Init();
    root->SetActive(true);
    w.Frames(2);
  }

  // Finds a button by the name of its object, among the buttons of the open tab only, so the
  // item's tab has to be selected first. A miss records a failure and returns null.
  PreviewButton* Item(const std::string& id) {
    for (PreviewButton* b : shop->buttons)
      if (b->gameObject()->name == id) return b;
    ADD_FAILURE() << "no button " << id << " in tab " << shop->currentTab;
    return nullptr;
  }
  // Requires the button to be pressable before running its click handler. A locked item would fail
  // here, which is why the lock test calls OnClickItem itself.
  void Tap(const std::string& id) {
    Button* b = Item(id)->Button;
    ASSERT_TRUE(b->interactable) << id;
    b->onClick.Invoke();
  }
  // The buy button: shown, and pressable.
  bool BuyShown() const { return w.gui->ByButton->gameObject()->activeSelf(); }
  // Tells "nothing to sell" from "too expensive": for the 450 hoodie with 449 coins BuyShown is
  // true and this is false.
  bool BuyPressable() const { return BuyShown() && w.gui->ByButton->interactable; }
  int Balance() const { return w.game->CurrentBalance(); }
  std::string Stored(const std::string& key) { return w.run.save->GetString(key, "<none>"); }
  ClothesType& Part(const char* id) { return *clothes->GetPart(id); }

  testing::GameWorld w;
  ClothesController* clothes = nullptr;
  ShopController* shop = nullptr;
  Flowchart* flow = nullptr;
};

// Protected inheritance lets the test bodies, which are classes derived from this one, use Open,
// Tap and Item by their plain names. Each test gets a new world.
class ShopTest : public ::testing::Test, protected ShopWorld {};

TEST(ShopPurchaseTest, ABalanceExactlyEnoughBuysAndOneShortPaysNothing) {
  struct Case {
    int balance;
    bool bought;
  } cases[] = {{450, true}, {449, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.balance);
    ShopWorld t;
    // A total of 100 reaches level 1, the hoodie's level, so it is unlocked in both cases and only
    // its price of 450 decides.
    t.Open(c.balance, 100);
    t.shop->SelectTab("Costume");
    t.Tap("hoodie");
    EXPECT_TRUE(t.BuyShown());
    EXPECT_EQ(t.BuyPressable(), c.bought);
    EXPECT_TRUE(t.clothes->IsItemShowed("Costume", "hoodie")) << "previewed either way";
    // A press that reaches ByItem anyway (a key, a stale button) is checked again.
    t.shop->ByItem();
    // 450 - 450 leaves 0, while the refused press leaves all 449.
    EXPECT_EQ(t.Balance(), c.bought ? 0 : 449);
    EXPECT_EQ(t.Part("Costume").HasItem("hoodie"), c.bought);
    EXPECT_EQ(t.Item("hoodie")->HasItem(), c.bought);
    // The button goes away after the refusal as well as after the purchase.
    EXPECT_FALSE(t.BuyShown());
    // The list holds the default item too, and each id is followed by a bar. A refused purchase
    // does not write the key at all.
    EXPECT_EQ(t.Stored("bying-Costume"), c.bought ? "tshirt|hoodie|" : "<none>");
    EXPECT_EQ(t.flow->GetStringVariable("clothes"), c.bought ? "hoodie" : "");
    EXPECT_EQ(t.flow->GetIntegerVariable("purchases"), c.bought ? 1 : 0);
    t.shop->CloseShop();
    // Closing keeps the hoodie on if it was paid for and otherwise returns to the default tshirt.
    EXPECT_EQ(t.Part("Costume").Selected, std::vector<std::string>{c.bought ? "hoodie" : "tshirt"});
  }
}

TEST_F(ShopTest, LocksAndNewBadgesFollowTheCurrentLevel) {
  // 5000 coins cover every price in the tab, so whatever is refused below is refused for its
  // level.
  Open(5000, 100);  // level 1
  shop->SelectTab("Costume");
  struct Case {
    const char* id;
    bool locked, badge;
  } cases[] = {
      {"tshirt", false, false},   // level 0, owned
      {"apron", false, false},    // level 0, for sale: no longer new
      {"hoodie", false, true},    // this level's
      {"evening", true, false},   // the next level's
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    PreviewButton* b = Item(c.id);
    EXPECT_EQ(!b->Button->interactable, c.locked);
    EXPECT_EQ(b->Image->color == PreviewButton::kLocked, c.locked);
    EXPECT_EQ(b->NovaLabel->activeSelf(), c.badge);
  }
  // A locked item does nothing, even asked directly.
  const ClothesItem* evening = Part("Costume").GetItem("evening");
  // The handler is called directly because Tap would stop at the disabled button. ByItem then
  // finds nothing to sell, though 5000 would pay the 900.
  shop->OnClickItem("Costume", Item("evening"), evening);
  shop->ByItem();
  EXPECT_EQ(Balance(), 5000);
  EXPECT_FALSE(Part("Costume").HasItem("evening"));
}

TEST_F(ShopTest, SwitchingTabsPutsBackWhatWasNotBought) {
  Open(1000, 100);
  shop->SelectTab("Costume");
  Tap("apron");
  EXPECT_TRUE(clothes->IsItemShowed("Costume", "apron"));
  shop->SelectTab("Accessories");
  // The unpaid apron has given way to the tshirt, and the buy button went with the preview.
  EXPECT_EQ(Part("Costume").Selected, std::vector<std::string>{"tshirt"});
  EXPECT_FALSE(BuyShown());
  Tap("glasses");
  shop->ByItem();
  Tap("choker");
  // Accessories is a multiselect slot: the choker joins the glasses, where in Costume a tap
  // replaces what was worn.
  EXPECT_EQ(Part("Accessories").Selected, (std::vector<std::string>{"glasses", "choker"}));
  shop->SelectTab("Background");
  // The undo is per item: the choker goes and the glasses, bought for 100 of the 1000 coins, stay
  // on and stay stored.
  EXPECT_EQ(Part("Accessories").Selected, std::vector<std::string>{"glasses"});
  EXPECT_EQ(Stored("selected-Accessories"), "glasses|");
  EXPECT_EQ(Balance(), 900);
  // A tab that does not exist leaves the open one as it is.
  Tap("park");
  shop->SelectTab("Hats");
  EXPECT_EQ(shop->currentTab, "Background");
  // Room and park: Background has no colour channels, so its tab holds its items alone.
  EXPECT_EQ(shop->buttons.size(), 2u);
  EXPECT_TRUE(BuyShown());
  EXPECT_TRUE(clothes->IsItemShowed("Background", "park")) << "the preview is still on";
}

TEST_F(ShopTest, AColourBoughtStaysWhenThePaletteCloses) {
  // Enough for one colour and not for two: the purchase below takes 50 and leaves 10.
  Open(60, 0);
  shop->SelectTab("Costume");
  // Costume has two channels, so its tab holds the buttons costume_color_0 and costume_color_1
  // beside the items.
  PreviewButton* channel = Item("costume_color_1");
  EXPECT_TRUE(channel->gameObject()->Find("Mark")->activeSelf()) << "its channel's marker";
  EXPECT_FALSE(Item("costume_color_0")->gameObject()->Find("Mark")->activeSelf());
  channel->Button->onClick.Invoke();
  EXPECT_TRUE(shop->paletteOpen());
  EXPECT_FALSE(shop->MenuPanel->activeSelf());
  EXPECT_FALSE(BuyShown()) << "the colour the channel has is not for sale";
  shop->ColorPicker->AssignColor(kRed);
  EXPECT_TRUE(BuyPressable());
  // The wardrobe shows a picked colour at once, before it is paid for; the balance is still 60
  // here.
  EXPECT_EQ(Part("Costume").CurrentColor, "#FF0000FF");
  shop->ByItem();
  EXPECT_EQ(Balance(), 10);
  // Buying closes the palette by itself and brings the tabs back. That closing must not undo the
  // new colour, unlike the ClosePalette at the end of the test.
  EXPECT_FALSE(shop->paletteOpen());
  EXPECT_TRUE(shop->MenuPanel->activeSelf());
  EXPECT_EQ(Stored("costume_color_1"), "#FF0000FF");
  // As with items, the owned colours start with the slot's default, here white.
  EXPECT_EQ(Stored("byingColors-Costume"), "#FFFFFFFF|#FF0000FF|");
  EXPECT_EQ(channel->Image->color, kRed);
  EXPECT_EQ(Part("Costume").CurrentColor, "#FF0000FF");
  shop->CloseShop();
  EXPECT_EQ(Part("Costume").CurrentColor, "#FF0000FF");

  // Opened again: the channel's colour is red now and not for sale; another
  // one is, but 10 coins do not pay for it, and closing puts red back.
  shop->gameObject()->SetActive(true);
  w.Frames(1);
  Item("costume_color_1")->Button->onClick.Invoke();
  EXPECT_FALSE(BuyShown());
  shop->ColorPicker->AssignColor(Color{0, 0, 1, 1});
  EXPECT_TRUE(BuyShown());
  EXPECT_FALSE(BuyPressable());
  shop->ByItem();
  EXPECT_EQ(Balance(), 10);
  // Closing the palette is enough to drop the unpaid blue; the shop itself stays open.
  shop->ClosePalette();
  EXPECT_EQ(Part("Costume").CurrentColor, "#FF0000FF");
  EXPECT_EQ(Stored("costume_color_1"), "#FF0000FF");
}

TEST_F(ShopTest, NoBuyButtonForAnOwnedItemOrTheCurrentColour) {
  // A total of 0 means level 0, which is enough for the apron.
  Open(1000, 0);
  shop->SelectTab("Costume");
  Tap("apron");
  EXPECT_TRUE(BuyPressable());
  Tap("tshirt");
  EXPECT_FALSE(BuyShown());
  // The button is hidden, so the call goes straight to ByItem: it must not sell the owned tshirt,
  // nor the apron previewed before it.
  shop->ByItem();
  Item("costume_color_0")->Button->onClick.Invoke();
  EXPECT_FALSE(BuyShown());
  shop->ByItem();
  EXPECT_EQ(Balance(), 1000) << "neither the owned item nor the channel's own colour is paid for";
  // Opening the palette on the colour the channel already has writes nothing to the store.
  EXPECT_EQ(Stored("costume_color_0"), "<none>");
}

TEST_F(ShopTest, ClosingReactsAndAsksForACountedInterstitial) {
  Open(1000, 0);
  EXPECT_EQ(shop->currentTab, "Background") << "the first opening";
  EXPECT_NE(Item("room"), nullptr);
  // The later checks compare with this number, so whatever the start had already counted does not
  // matter.
  const int count = w.run.social->interstetialCount;
  shop->SelectTab("Costume");
  Tap("tshirt");
  shop->CloseShop();
  EXPECT_FALSE(shop->gameObject()->activeSelf());
  EXPECT_EQ(w.run.social->interstetialCount, count + 1);
  // One closing runs Reaction once, although nothing was bought.
  EXPECT_EQ(flow->GetIntegerVariable("reactions"), 1);
  EXPECT_EQ(flow->GetStringVariable("clothes"), "tshirt");
  // Reopened on the last tab; an unowned tap in any tab empties "clothes".
  shop->gameObject()->SetActive(true);
  w.Frames(1);
  EXPECT_EQ(shop->currentTab, "Costume");
  shop->SelectTab("Accessories");
  Tap("glasses");
  EXPECT_EQ(flow->GetStringVariable("clothes"), "");
  shop->CloseShop();
  EXPECT_EQ(w.run.social->interstetialCount, count + 2);
  EXPECT_FALSE(Part("Accessories").HasItem("glasses"));
  // The slot has no default items, so undoing the glasses leaves nothing selected at all.
  EXPECT_TRUE(Part("Accessories").Selected.empty());
}

TEST_F(ShopTest, OnlyTheOpenTabsPicturesStayLoaded) {
  Open(1000, 0);
  ArtFolder art;  // after the world, which points the content folder at the source tree
  art.Svg("c/tshirt.png");
  art.Svg("c/apron.png");
  // The cache is counted for the whole process, so the test compares with what is there before the
  // tab opens.
  const size_t before = Picture::cachedCount();
  shop->SelectTab("Costume");
  EXPECT_NE(Item("tshirt")->Image->sprite, nullptr);
  EXPECT_NE(Item("apron")->Image->sprite, nullptr);
  EXPECT_EQ(Item("hoodie")->Image->sprite, nullptr) << "a missing picture leaves the plain face";
  // Two of the tab's four items have a file, so the count grows by two; leaving the tab releases
  // both.
  EXPECT_EQ(Picture::cachedCount(), before + 2);
  shop->SelectTab("Accessories");
  EXPECT_EQ(Picture::cachedCount(), before);
}

// A timer blocks the opener only while the buttons group is up too: group and timer give false,
// the timer alone gives true. The second window's outer object does not block by itself; the
// dialog inside it must be active as well.
TEST(ShopButtonTest, PressableUnlessATimedChoiceOrTheSecondWindowIsUp) {
  testing::GameWorld w;
  GameObject* o = w.main->CreateChild("Opener");
  auto* guard = o->AddComponent<ShopButton>();
  guard->Button = o->AddComponent<Button>();
  guard->ButtonsGroup = w.main->CreateChild("Buttons");
  guard->MenuTimer = w.main->CreateChild("Timer");
  guard->SayDialog2GO = w.main->CreateChild("Say2");
  guard->SayDialog2 = guard->SayDialog2GO->CreateChild("Dialog");
  struct Case {
    bool buttons, timer, say2go, say2, can;
  } cases[] = {
      {false, false, false, false, true}, {true, false, false, false, true}, {true, true, false, false, false},
      {false, true, false, false, true},  {false, false, true, false, true}, {false, false, true, true, false},
  };
  for (const Case& c : cases) {
    guard->ButtonsGroup->SetActive(c.buttons);
    guard->MenuTimer->SetActive(c.timer);
    guard->SayDialog2GO->SetActive(c.say2go);
    guard->SayDialog2->SetActive(c.say2);
    // The guard updates its button as frames pass, so one has to run after the flags change,
    // before interactable is read.
    w.Frames(1);
    EXPECT_EQ(guard->CanShow(), c.can) << c.buttons << c.timer << c.say2go << c.say2;
    EXPECT_EQ(guard->Button->interactable, c.can);
  }
}

}  // namespace
}  // namespace pouty
