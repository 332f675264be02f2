/*
 * Builds the shop's object tree in code and connects it to the controller, the view and the HUD.
 * BuildShop reads the wardrobe catalogue for the tabs, colour channels and palette, creates
 * everything under an inactive root and gives the controller a function that makes list buttons on
 * demand. That function, MakePreview, and SelectTab in the controller share child names and tags,
 * so the two must change together. BuildShopButton adds the HUD control that opens the shop by
 * activating the root. Missing pictures are logged once each and replaced by plain shapes or left
 * out.
 */
#include "shop/shop_prefab.h"

#include <set>
#include <string>
#include <vector>

#include "core/gui_controller.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/strings.h"
#include "platform/render/picture.h"
#include "platform/render/resources_util.h"
#include "platform/story/flowchart.h"
#include "platform/ui/button.h"
#include "platform/ui/color_picker.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/modal_window.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "scenes/orientation_layout.h"
#include "scenes/scene_widgets.h"
#include "shop/preview_button.h"
#include "shop/reaction_guard.h"
#include "shop/shop_button.h"
#include "shop/shop_controller.h"
#include "shop/shop_view.h"
#include "wardrobe/clothes_type.h"
#include "wardrobe/wardrobe_catalogue.h"

namespace pouty {
namespace {

// Four columns of 220 with three gaps of 20 make a list 940 wide, which fits the 980 left inside
// the panel.
constexpr float kCell = 220, kGap = 20;
constexpr int kColumns = 4;

// Changes ASCII letters only; other bytes pass through. "Hair" becomes "hair", which gives the tag
// "hair_color_0" and the icon "shop/tabs/hair.svg".
std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// Pictures the art may not have yet (resource paths, under content/art):
// nothing, said once each, until it does.
PictureRef OptionalPicture(const std::string& path) {
  // Static, so the memory outlives one build: MakePreview asks for the same pictures for every
  // list button.
  static std::set<std::string> missing;
  PictureRef picture = ResourcesUtil::LoadSprite(path);
  if (!picture && missing.insert(path).second) Log::Warning(Cat("Shop: no picture ", path, " yet"));
  return picture;
}

Image* Icon(GameObject* o, const std::string& path) {
  auto* img = o->AddComponent<Image>();
  img->sprite = OptionalPicture(path);
  img->preserveAspect = true;
  // Lets a press through to the button underneath.
  img->raycastTarget = false;
  // An image without a sprite is made transparent, so that a missing icon leaves no plain block.
  if (!img->sprite) img->color = Color::Clear();
  return img;
}

struct SlotName {
  const char *id, *ru, *en;
};
// Looked up by id, so the order here does not affect the order of the tabs, which is the
// catalogue's.
constexpr SlotName kSlotNames[] = {{"Background", "Фон", "Place"},     {"Costume", "Наряды", "Outfits"},
                                   {"Hair", "Причёски", "Hair"},       {"Accessories", "Аксессуары", "Accessories"},
                                   {"Eyes", "Глаза", "Eyes"}};

Text* SlotLabel(GameObject* o, const std::string& slot, int size) {
  for (const SlotName& n : kSlotNames)
    if (slot == n.id) return ui_kit::Label(o, n.ru, n.en, size);
  // A slot that is not in the table is labelled with its own id.
  return ui_kit::Label(o, slot, size);
}

// One list button: a picture over a cream face, the "new" badge, the lock,
// the price tag and, inactive, one numbered marker per colour channel of
// any slot. The template's own picture is the white colour swatch, which a
// colour button keeps and tints and an item button replaces by its preview.
PreviewButton* MakePreview(GameObject* parent, const std::vector<std::pair<std::string, int>>& channels) {
  // Starts inactive; SelectTab names it and then turns it on.
  GameObject* o = parent->CreateChild("Preview", false);
  RectOf(o)->sizeDelta = {kCell, kCell};
  Image* face = ui_kit::Panel(o, ui_kit::kCream, 30);
  auto* p = o->AddComponent<PreviewButton>();
  p->Button = o->AddComponent<Button>();
  p->Button->targetGraphic = face;
  GameObject* picture = o->CreateChild("Picture");
  RectOf(picture)->Stretch();
  RectOf(picture)->SetOffsets({16, 16}, {-16, -16});
  p->Image = picture->AddComponent<Image>();
  p->Image->sprite = OptionalPicture("shop/color.svg");
  p->Image->preserveAspect = true;
  p->Image->raycastTarget = false;
  p->Image->cornerRadius = 24;  // the plain swatch while the picture is missing

  GameObject* nova = o->CreateChild("Nova", false);
  // This call only chooses the layout: a square badge when the picture exists, else a wider plate
  // with the word on it. Icon then loads the picture for itself.
  if (OptionalPicture("shop/badge_new.svg")) {
    RectOf(nova)->Place({0, 1}, {-10, 10}, {72, 72}, {0, 1});
    Icon(nova, "shop/badge_new.svg");
  } else {
    RectOf(nova)->Place({0, 1}, {-6, 6}, {110, 56}, {0, 1});
    ui_kit::Panel(nova, ui_kit::kAccent, 20);
    nova->GetComponent<Image>()->raycastTarget = false;
    GameObject* text = nova->CreateChild("Text");
    RectOf(text)->Stretch();
    ui_kit::Label(text, "Новое", "New", 30, TextAnchor::MiddleCenter, Color::White());
  }
  p->NovaLabel = nova;

  // SelectTab finds "Lock" and the "Price" child below by these names; under another name the part
  // would stay hidden.
  GameObject* lock = o->CreateChild("Lock", false);
  RectOf(lock)->Place({0.5f, 0.5f}, {0, 0}, {110, 110});
  Icon(lock, "shop/lock.svg");

  // The tag's picture has a coin at its left; the price goes on the rest.
  GameObject* price = o->CreateChild("Price", false);
  // Created before the branch because both layouts set its insets.
  GameObject* priceText = price->CreateChild("Text");
  RectOf(priceText)->Stretch();
  if (OptionalPicture("shop/price.svg")) {
    RectOf(price)->Place({0.5f, 0}, {0, 6}, {170, 68}, {0.5f, 0});
    Icon(price, "shop/price.svg");
    // Of the tag's 170 by 68 this leaves 94 by 56 for the digits, to the right of the coin.
    RectOf(priceText)->SetOffsets({66, 6}, {-10, -6});
  } else {
    RectOf(price)->Place({0.5f, 0}, {0, 8}, {180, 54}, {0.5f, 0});
    ui_kit::Panel(price, ui_kit::kCreamShadow, 20);
    price->GetComponent<Image>()->raycastTarget = false;
    RectOf(priceText)->SetOffsets({12, 0}, {-12, 0});
  }
  // Keeps the text the last child of the tag, whatever the chosen branch put under it.
  priceText->SetAsLastSibling();
  // Empty here; SelectTab writes the item's price into it.
  ui_kit::Label(priceText, "", 34)->heavy = true;

  // Each button carries the markers of all slots, and SelectTab shows the one whose tag equals the
  // channel's key. Two slots with a channel 0 both give a child named "Channel0", so the tag and
  // not the name tells them apart.
  for (const auto& [tag, number] : channels) {
    GameObject* mark = o->CreateChild(Cat("Channel", number), false);
    mark->tag = tag;
    RectOf(mark)->Place({1, 1}, {-8, -8}, {64, 64}, {1, 1});
    ui_kit::Panel(mark, ui_kit::kCream, 32);
    mark->GetComponent<Image>()->raycastTarget = false;
    GameObject* n = mark->CreateChild("Number");
    RectOf(n)->Stretch();
    // Channels count from 0 but are shown from 1: channel 0 reads "1".
    ui_kit::Label(n, ToString(number + 1), 36, TextAnchor::MiddleCenter, ui_kit::kInk)->heavy = true;
  }
  return p;
}

}  // namespace

ShopController* BuildShop(GameObject* ui, GUIController* hud, Flowchart* reaction) {
  Diagnostics diag;
  WardrobeCatalogue catalogue = LoadWardrobeCatalogue(WardrobeCataloguePath(), diag);
  std::vector<std::pair<std::string, int>> channels;
  // These tags must match what ClothesType::ChannelKey returns, since SelectTab compares the two
  // as strings; on a mismatch the button appears without its number.
  for (const WardrobeSlotRow& slot : catalogue.Slots)
    for (int n = 0; n < slot.Channels; ++n) channels.emplace_back(Cat(Lower(slot.Id), "_color_", n), n);

  // Inactive while it is built, so every field below is in place before the opener turns it on.
  GameObject* root = ui->CreateChild("Shop", false);
  RectOf(root)->Stretch();
  auto* modal = root->AddComponent<ModalWindow>();
  // Nika stays in full view: the previews are on her.
  modal->backdropColor = Color{0.08f, 0.05f, 0.06f, 0.12f};
  auto* shop = root->AddComponent<ShopController>();
  auto* view = root->AddComponent<ShopView>();
  view->Shop = shop;
  view->columns = kColumns;
  // The same Back as the close control: with the palette open it closes only the palette.
  modal->onClose = [view] { view->Back(); };
  shop->guiController = hud;
  shop->ClothesFlowchart = reaction;
  // The guard sits on the flowchart's object and not on the shop, which CloseShop deactivates
  // right after starting the reaction.
  if (reaction && hud) {
    auto* guard = reaction->gameObject()->AddComponent<ReactionGuard>();
    guard->Reaction = reaction;
    guard->Choices = hud->ChoiceBox;
    guard->Shop = root;
  }

  // A light wash over the room, off while the palette is open so that her
  // colours are seen as they are.
  GameObject* wash = root->CreateChild("Wash");
  RectOf(wash)->Stretch();
  shop->ShopPanel = wash->AddComponent<Image>();
  shop->ShopPanel->color = Color{1, 0.97f, 0.93f, 0.18f};
  // The wash covers the whole screen area, so it must not take presses.
  shop->ShopPanel->raycastTarget = false;

  GameObject* panel = root->CreateChild("Panel");
  RectOf(panel)->Place({0.5f, 0.5f}, {0, 0}, {1040, 1500});
  ui_kit::Panel(panel);
  auto* layout = panel->AddComponent<OrientationLayout>();
  // Left of her in a landscape window, below the HUD's balance and reward
  // button (the right-hand column is the HUD's).
  layout->landscapePosition = {-1000, -150};
  layout->landscapeClearOfCentre = 430;
  layout->landscapeSize = {1040, 1500};
  // Smaller in a portrait window, so that more of her shows above it.
  layout->portraitSize = {1040, 980};
  layout->portraitScale = 0.82f;
  // The scaled height is 980 * 0.82 = 803.6, half of it 401.8, so the centre lies at -528.2 and
  // the lower edge at -930, 30 above -960.
  layout->portraitPosition = {0, -960 + 30 + 980 * 0.82f / 2};

  GameObject* title = panel->CreateChild("Title");
  RectOf(title)->Place({0.5f, 1}, {0, -70}, {640, 90});
  ui_kit::Label(title, "Гардероб", "Wardrobe", 60)->heavy = true;
  Button* close = ui_kit::IconButton(panel, "Close", "art/ui/close.svg", 100, [view] { view->Back(); });
  RectOf(close->gameObject())->Place({1, 1}, {-30, -22}, {100, 100}, {1, 1});

  GameObject* tabs = panel->CreateChild("Tabs");
  RectOf(tabs)->SetAnchors({0, 1}, {1, 1});
  RectOf(tabs)->SetOffsets({30, -300}, {-30, -130});
  // OnClickColor hides only this row and the list, so the title and the close control stay while
  // the palette is open.
  shop->MenuPanel = tabs;
  // A float, so that the shares below are fractions. With no slots the loop does not run and
  // nothing is divided by zero.
  const float n = static_cast<float>(catalogue.Slots.size());
  for (size_t i = 0; i < catalogue.Slots.size(); ++i) {
    // A copy, because the listener outlives the catalogue, which is local to this function.
    const std::string id = catalogue.Slots[i].Id;
    GameObject* tab = tabs->CreateChild(Cat("Tab", id));
    // With five slots the second tab spans 0.2 to 0.4 of the row; the offsets then leave a gap of
    // 12 between neighbours.
    RectOf(tab)->SetAnchors({static_cast<float>(i) / n, 0}, {static_cast<float>(i + 1) / n, 1});
    RectOf(tab)->SetOffsets({6, 0}, {-6, 0});
    Image* face = ui_kit::Panel(tab, ui_kit::kCream, 30);
    auto* b = tab->AddComponent<Button>();
    b->onClick.AddListener([shop, id] { shop->SelectTab(id); });
    GameObject* icon = tab->CreateChild("Icon");
    RectOf(icon)->Place({0.5f, 1}, {0, -12}, {96, 96}, {0.5f, 1});
    Icon(icon, Cat("shop/tabs/", Lower(id), ".svg"));
    GameObject* caption = tab->CreateChild("Caption");
    RectOf(caption)->SetAnchors({0, 0}, {1, 0});
    RectOf(caption)->SetOffsets({8, 8}, {-8, 56});
    SlotLabel(caption, id, 32);
    // The view tints the faces and steps through the buttons in this order.
    view->Tabs.push_back({id, b, face});
  }

  GameObject* list = panel->CreateChild("List");
  RectOf(list)->Stretch();
  // The lower 200 leaves room for the buy button, whose top is at 180; the upper 320 clears the
  // tab row, which ends at 300.
  RectOf(list)->SetOffsets({30, 200}, {-30, -320});
  list->AddComponent<RectMask2D>();
  list->AddComponent<Image>()->color = Color::Clear();  // takes the drags
  shop->ScrollPanel = list;
  GameObject* items = list->CreateChild("Items");
  RectTransform* ir = RectOf(items);
  ir->SetAnchors({0.5f, 1}, {0.5f, 1});
  // With anchor and pivot at the top, the list grows downwards, and position {0, 0}, which
  // SelectTab restores, is its beginning.
  ir->pivot = {0.5f, 1};
  ir->sizeDelta = {kColumns * kCell + (kColumns - 1) * kGap, kCell};
  ir->SetAnchoredPosition({0, 0});
  auto* grid = items->AddComponent<GridLayoutGroup>();
  grid->cellSize = {kCell, kCell};
  grid->spacing = {kGap, kGap};
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = kColumns;
  grid->padding.top = 6;
  grid->fitContent = true;
  shop->ButtonsContainer = ir;
  auto* scroll = list->AddComponent<ScrollRect>();
  scroll->content = ir;
  scroll->viewport = RectOf(list);
  view->Scroll = scroll;
  // The channels are captured by value, since the controller calls this long after BuildShop has
  // returned.
  shop->PreviewTemplate = [channels](GameObject* parent) { return MakePreview(parent, channels); };

  // The palette takes the list's place; its own back control sits above it.
  GameObject* palette = panel->CreateChild("Palette", false);
  RectOf(palette)->Stretch();
  // Starts at 220, above the buy button, so that both can be used together.
  RectOf(palette)->SetOffsets({60, 220}, {-60, -300});
  shop->ColorPicker = palette->AddComponent<ColorPicker>();
  // A palette entry that does not parse as a colour is left out.
  for (const std::string& c : catalogue.Palette)
    if (auto colour = ClothesType::stringToColor(c)) shop->ColorPicker->presets.push_back(*colour);
  Button* back = ui_kit::MakeButton(palette, "Back", "Готово", "Done", [shop] { shop->ClosePalette(); }, true, 44);
  // Its lower edge is 20 above the palette, so it takes up 180 to 280 below the panel's top. That
  // is the place of the tab row, which is hidden while the palette is open.
  RectOf(back->gameObject())->Place({0, 1}, {0, 20}, {300, 100}, {0, 0});

  // The HUD's buy button is the shop's: it moves into the panel, above the
  // palette.
  if (hud && hud->ByButton) {
    GameObject* buy = hud->ByButton->gameObject();
    // Moved before it is placed, because the anchors refer to the new parent.
    buy->SetParent(panel);
    RectOf(buy)->Place({0.5f, 0}, {0, 50}, {520, 130}, {0.5f, 0});
    if (Text* t = buy->GetComponentInChildren<Text>(true)) {
      t->resizeTextForBestFit = true;
      t->resizeTextMinSize = 28;
      t->color = Color::White();
      t->heavy = true;
    }
    // Each call adds a listener, so the shop must be built once per HUD; a second build would make
    // one press call ByItem twice.
    hud->ByButton->onClick.AddListener([shop] { shop->ByItem(); });
  }
  return shop;
}

// Opening is no more than activating the root; ShopController::OnEnable does the rest. With a null
// shop the press does nothing.
Button* BuildShopButton(GameObject* hud, ShopController* shop, GameObject* choices, GameObject* timer) {
  Button* b = ui_kit::IconButton(hud, "ShopButton", "art/ui/shop.svg", 110, [shop] {
    if (shop && !shop->gameObject()->activeSelf()) shop->gameObject()->SetActive(true);
  });
  RectOf(b->gameObject())->Place({1, 1}, {-40, -430}, {110, 110}, {1, 1});
  auto* guard = b->gameObject()->AddComponent<ShopButton>();
  guard->Button = b;
  guard->ButtonsGroup = choices;
  guard->MenuTimer = timer;
  return b;
}

}  // namespace pouty
