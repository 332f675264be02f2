/*
 * Runs the shop screen: fills the list of the open tab, previews what is tapped and turns a
 * previewed item or colour into a purchase. SelectTab rebuilds the list and forgets any choice;
 * OnClickItem, or OnClickColor followed by OnChangeColor, records a new one and shows it through
 * the wardrobe controller; ByItem charges for it. A set selectedColor is what tells ByItem that a
 * colour is being bought and not an item, so OnClickItem, ClosePalette and ClearButtons reset it.
 * The other controllers are looked up at each use, and a step whose controller is null is skipped
 * or refused.
 */
#include "shop/shop_controller.h"


#include "core/game_controller.h"
#include "core/gui_controller.h"
#include "core/relation_level_controller.h"
#include "persistence/save_controller.h"
#include "platform/audio/sound_effects.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/strings.h"
#include "platform/render/picture.h"
#include "platform/render/resources_util.h"
#include "platform/story/flowchart.h"
#include "platform/ui/button.h"
#include "platform/ui/color_picker.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "services/social_controller.h"
#include "shop/preview_button.h"
#include "wardrobe/clothes_controller.h"

namespace pouty {

ShopController* ShopController::Instance = nullptr;

void ShopController::Awake() {
  Instance = this;
  // The picker sets itself up the first time it is active; it is put away
  // again right after.
  if (ColorPicker) ColorPicker->gameObject()->SetActive(true);
  // Invoke finds this handler by its name, so the two strings must stay equal. Until it has run,
  // paletteOpen() reads true.
  Handle("hideColorPick", [this] {
    if (ColorPicker) ColorPicker->gameObject()->SetActive(false);
  });
  Invoke("hideColorPick", 0);
}

void ShopController::OnDestroy() {
  // Only its own pointer is cleared: a controller that has awakened since keeps its place in
  // Instance.
  if (Instance == this) Instance = nullptr;
}

// The wired controller wins, else the scene's instance is read afresh on each call, so one that
// appears later is still found. The result can be null, here and in the four lookups below.
GameController* ShopController::Game() const { return gameController ? gameController : GameController::Instance; }
RelationLevelController* ShopController::Relations() const {
  return RelationsController ? RelationsController : RelationLevelController::Instance;
}
GUIController* ShopController::Gui() const { return guiController ? guiController : GUIController::Instance; }
SocialController* ShopController::Social() const { return socialController ? socialController : SocialController::i; }
ClothesController* ShopController::Clothes() const {
  return clothesController ? clothesController : ClothesController::Instance;
}

// Without a game the balance counts as 0, so nothing with a price above 0 looks affordable.
int ShopController::Balance() const {
  GameController* g = Game();
  return g ? g->CurrentBalance() : 0;
}

// Without a relation controller the level is -1, which locks every item whose RelationRange is 0
// or more.
int ShopController::Level() const {
  RelationLevelController* r = Relations();
  return r ? r->RelationLevel : -1;
}

// The whole text is the key, so two unknown tabs give two warnings and the same tab gives one.
// Callers cut ids to 64 characters, which keeps the stored keys short.
void ShopController::WarnOnce(const std::string& message) {
  if (warned_.insert(message).second) Log::Warning(message);
}

void ShopController::HideBuy() {
  if (GUIController* gui = Gui()) gui->HideByButton();
}

// The second argument tells the HUD whether the balance covers the price; equal amounts count as
// covered.
void ShopController::ShowBuy(int price) {
  if (GUIController* gui = Gui()) gui->ShowByButton(price, Balance() >= price);
}

void ShopController::SetClothes(const std::string& id) {
  if (ClothesFlowchart) ClothesFlowchart->SetStringVariable("clothes", id);
}

bool ShopController::paletteOpen() const { return ColorPicker && ColorPicker->gameObject()->activeSelf(); }

// Returns the normal form where there is one, because OnChangeColor and ByItem compare the result
// with a string from colorToString. A stored value that does not parse gives way to the slot's
// default; if that does not parse either, the stored text comes back as it is.
std::string ShopController::ChannelColor(const ClothesType& slot, const std::string& tag) const {
  std::string stored = SaveController::Instance ? SaveController::Instance->GetString(tag, slot.DefaultColor)
                                                : slot.DefaultColor;
  return ClothesType::NormalColor(stored).value_or(ClothesType::NormalColor(slot.DefaultColor).value_or(stored));
}

void ShopController::OnEnable() {
  if (GUIController* gui = Gui()) gui->OnOpenShop();
  // CloseShop may have run with the palette open, which leaves these three panels hidden, so each
  // opening shows them again.
  if (ShopPanel) ShopPanel->SetEnabled(true);
  if (MenuPanel) MenuPanel->SetActive(true);
  if (ScrollPanel) ScrollPanel->SetActive(true);
  if (SocialController* social = Social()) social->HideBanner();
  // Rebuilding the list on each opening brings the locks, price tags and badges in line with the
  // present level and purchases.
  SelectTab(currentTab);
}

void ShopController::Start() {
  SelectTab(currentTab);
  // Must follow SelectTab, which calls OnCloseShop on the same wardrobe controller.
  if (ClothesController* clothes = Clothes()) clothes->OnOpenShop(currentTab);
}

// The previous tab's pictures go with its buttons: only the open tab's are
// kept loaded.
void ShopController::ClearButtons() {
  // Names are collected first, and the pictures unloaded only after every button has let go of its
  // own.
  std::vector<std::string> shown;
  for (PreviewButton* b : buttons) {
    if (!b) continue;
    if (b->Image && b->Image->sprite) {
      shown.push_back(b->Image->sprite->name());
      b->Image->sprite = nullptr;
    }
    Engine::Destroy(b->gameObject());
  }
  buttons.clear();
  // Sprite names carry the "art/" prefix that resource paths lack: "art/shop/color.svg" is
  // unloaded as "shop/color.svg". Names without the prefix are left alone.
  for (const std::string& name : shown)
    if (name.rfind("art/", 0) == 0) ResourcesUtil::UnloadSprite(name.substr(4));
  // Both pointers belong to the list just removed; with them and the colour gone, ByItem has
  // nothing to sell until the next tap.
  currentPart = nullptr;
  currentButton = nullptr;
  selectedColor.reset();
}

// Pictures by resource path (inside content/art; the catalogue and the
// loader refuse anything else). Pictures still being drawn may be missing:
// the button then shows its plain face, and the shop says so once each.
void ShopController::LoadPreview(PreviewButton& button, const std::string& path) {
  if (!button.Image) return;
  if (button.Image->sprite) {  // the template's own picture goes first
    // The name is copied before the sprite is dropped, since it is still needed for the unload.
    const std::string held = button.Image->sprite->name();
    button.Image->sprite = nullptr;
    if (held.rfind("art/", 0) == 0) ResourcesUtil::UnloadSprite(held.substr(4));
  }
  if (path.empty()) return;
  PictureRef picture = ResourcesUtil::LoadSprite(path);
  if (!picture) WarnOnce(Cat("Shop: no preview picture ", path.substr(0, ResourcesUtil::kMaxPathLength)));
  button.Image->sprite = picture;
}

void ShopController::SelectTab(const std::string& tab) {
  ClothesController* clothes = Clothes();
  // Looked up before anything changes, so that a bad tab name leaves the list, the preview and
  // currentTab untouched.
  ClothesType* slot = clothes ? clothes->GetPart(tab) : nullptr;
  if (!slot) {  // the open tab stays as it is
    WarnOnce(Cat("Shop: no tab ", tab.substr(0, 64)));
    return;
  }
  HideBuy();
  // Undoes the previews of the tab being left, before its buttons and choice are cleared.
  clothes->OnCloseShop();
  ClearButtons();
  currentTab = tab;
  GameObject* holder = ButtonsContainer ? ButtonsContainer->gameObject() : gameObject();
  const int level = Level();
  for (const ClothesItem& item : slot->Items) {
    PreviewButton* b = PreviewTemplate ? PreviewTemplate(holder) : nullptr;
    if (!b) break;
    b->gameObject()->name = item.Id;  // scenarios and the log name it so
    b->gameObject()->SetActive(true);
    LoadPreview(*b, item.PreviewPath);
    b->HasItem(slot->HasItem(item.Id));
    // At level 2 an item with RelationRange 3 is locked, while one with RelationRange 2 is open
    // and gets the IsNove call below.
    const bool locked = level < item.RelationRange;
    if (GameObject* lock = b->gameObject()->Find("Lock")) lock->SetActive(locked);
    if (GameObject* price = b->gameObject()->Find("Price")) {
      price->SetActive(!b->HasItem() && !locked);
      if (Text* t = price->GetComponentInChildren<Text>(true)) t->text = ToString(item.Price);
    }
    if (locked) {
      if (b->Image) b->Image->color = PreviewButton::kLocked;
      if (b->Button) b->Button->interactable = false;
    } else if (b->Button) {
      // The listener keeps the address of the item inside slot->Items, so that container must not
      // move its elements while the tab is open. The tab name is captured by value.
      b->Button->onClick.AddListener([this, tab, b, part = &item] { OnClickItem(tab, b, part); });
    }
    if (item.RelationRange == level) b->IsNove();
    buttons.push_back(b);
  }
  if (slot->Colorize) {
    for (int n = 0; n < slot->ColorChannels; ++n) {
      // This one key names the button, picks its numbered marker and is the save key that
      // ChannelColor reads.
      std::string tag = slot->ChannelKey(n);
      PreviewButton* b = PreviewTemplate ? PreviewTemplate(holder) : nullptr;
      if (!b) break;
      b->gameObject()->name = tag;
      b->gameObject()->SetActive(true);
      b->HasItem(true);
      if (b->Button) b->Button->onClick.AddListener([this, tab, tag, b] { OnClickColor(tab, tag, b); });
      for (GameObject* child : b->gameObject()->children())
        if (child->tag == tag) child->SetActive(true);
      // The tint is more than decoration: OnClickColor hands this colour to the picker as its
      // starting value.
      if (b->Image) b->Image->color = ClothesType::stringToColor(ChannelColor(*slot, tag)).value_or(Color::White());
      buttons.push_back(b);
    }
  }
  // Back to the top, as the previous tab may have been scrolled.
  if (ButtonsContainer) ButtonsContainer->SetAnchoredPosition({0, 0});
}

void ShopController::OnClickItem(const std::string& clothesType, PreviewButton* button, const ClothesItem* part) {
  ClothesController* clothes = Clothes();
  ClothesType* slot = clothes ? clothes->GetPart(clothesType) : nullptr;
  // The item must belong to the named slot, else neither the choice nor the preview changes.
  if (!slot || !part || !slot->GetItem(part->Id)) {
    WarnOnce(Cat("Shop: no item to show in ", clothesType.substr(0, 64)));
    return;
  }
  currentPart = part;
  currentButton = button;
  selectedColor.reset();
  // Asked before ShowItem below, so it sees the state before this tap. In a Multiselect slot the
  // first tap on an unowned item offers it, and a tap while it is shown withdraws the offer.
  if (slot->HasItem(part->Id) || (clothes->IsItemShowed(clothesType, part->Id) && slot->Multiselect)) {
    HideBuy();
    if (clothesType == "Costume") SetClothes(part->Id);
  } else {
    ShowBuy(part->Price);
    SetClothes("");
  }
  clothes->ShowItem(clothesType, part->Id);
}

void ShopController::OnClickColor(const std::string& clothesType, const std::string& tag, PreviewButton* button) {
  if (ShopPanel) ShopPanel->SetEnabled(false);
  if (MenuPanel) MenuPanel->SetActive(false);
  if (ScrollPanel) ScrollPanel->SetActive(false);
  // Slot and tag are set before AssignColor, whose change report lands in OnChangeColor, which
  // reads both.
  currentColorPart = clothesType;
  currentColorTag = tag;
  if (ColorPicker) {
    ColorPicker->gameObject()->SetActive(true);
    // Without this, each opening of the palette would add one more listener, and the third would
    // handle every change three times.
    ColorPicker->onValueChanged.RemoveAllListeners();
    ColorPicker->onValueChanged.AddListener([this](Color c) { OnChangeColor(c); });
    // The picker reports the preset as a change: the palette opens on the
    // channel's colour, with nothing to pay for it.
    ColorPicker->AssignColor(button && button->Image ? button->Image->color : Color::White());
  }
  // ByItem tints this button once the colour is paid for.
  currentButton = button;
}

void ShopController::OnChangeColor(Color colour) {
  selectedColor = ClothesType::colorToString(colour);
  ClothesController* clothes = Clothes();
  ClothesType* slot = clothes ? clothes->GetPart(currentColorPart) : nullptr;
  if (!slot) {
    WarnOnce(Cat("Shop: no slot ", currentColorPart.substr(0, 64), " to colour"));
    HideBuy();
    return;
  }
  // The colour the channel already has is not for sale a second time.
  if (*selectedColor == ChannelColor(*slot, currentColorTag)) HideBuy();
  else ShowBuy(COLOR_PRICE);
  // The preview follows the picker even when there is nothing to buy, so returning to the present
  // colour shows it again.
  clothes->ShowColor(currentColorPart, *selectedColor, currentColorTag);
}

void ShopController::ByItem() {
  GameController* game = Game();
  ClothesController* clothes = Clothes();
  if (!game || !game->Started() || !clothes) {
    HideBuy();
    WarnOnce("Shop: nothing can be bought before the game has started");
    return;
  }
  if (selectedColor) {
    ClothesType* slot = clothes->GetPart(currentTab);
    // A copy, because ClosePalette resets selectedColor before this branch ends.
    const std::string colour = *selectedColor;
    // The colour must have been picked for the tab that is open now. With COLOR_PRICE at 50, a
    // balance of 50 buys and leaves 0, while 49 is refused.
    if (!slot || currentColorPart != currentTab || colour == ChannelColor(*slot, currentColorTag) ||
        Balance() < COLOR_PRICE) {
      HideBuy();
      Log::Info(Cat("Shop: colour ", colour, " not bought"));
      return;
    }
    game->ChangeBalance(-COLOR_PRICE);
    HideBuy();
    Log::Info(Cat("Shop: bought colour ", colour));
    if (currentButton && currentButton->Image)
      currentButton->Image->color = ClothesType::stringToColor(colour).value_or(Color::White());
    clothes->OnColorByed(currentTab, colour);
    SoundEffects::Play("sounds/coin.wav");
    ClosePalette();
    return;
  }
  ClothesType* slot = clothes->GetPart(currentTab);
  const ClothesItem* part = currentPart;
  // Compares addresses and not just ids: the choice must be the very item the slot holds now.
  if (!slot || !part || slot->GetItem(part->Id) != part) {
    HideBuy();
    WarnOnce("Shop: no item to buy");
    return;
  }
  if (slot->HasItem(part->Id) || Balance() < part->Price || Level() < part->RelationRange) {
    HideBuy();
    Log::Info(Cat("Shop: ", part->Id, " not bought"));
    return;
  }
  game->ChangeBalance(-part->Price);
  if (currentButton) {
    // The list is not rebuilt after a purchase, so the button is brought up to date by hand.
    currentButton->HasItem(true);
    if (currentButton->NovaLabel) currentButton->NovaLabel->SetActive(false);
    if (GameObject* price = currentButton->gameObject()->Find("Price")) price->SetActive(false);
  }
  HideBuy();
  Log::Info(Cat("Shop: bought ", currentTab, " ", part->Id, " for ", part->Price));
  clothes->OnItemByed(currentTab, part->Id);
  if (currentTab == "Costume") SetClothes(part->Id);
  if (ClothesFlowchart && ClothesFlowchart->HasBlock("Purchase")) {
    // The variable is set before the block starts, so that "Purchase" can read the new id.
    ClothesFlowchart->SetStringVariable("bought", part->Id);
    ClothesFlowchart->gameObject()->SetActive(true);
    ClothesFlowchart->ExecuteBlock("Purchase");
  }
  SoundEffects::Play("sounds/coin.wav");
}

// Reverses what OnClickColor did to the panels and drops the unpaid colour, so the next press of
// the buy button cannot be taken for a colour purchase.
void ShopController::ClosePalette() {
  HideBuy();
  if (ShopPanel) ShopPanel->SetEnabled(true);
  if (MenuPanel) MenuPanel->SetActive(true);
  if (ScrollPanel) ScrollPanel->SetActive(true);
  if (ColorPicker) ColorPicker->gameObject()->SetActive(false);
  selectedColor.reset();
  if (ClothesController* clothes = Clothes()) clothes->OnClosePalette();
}

void ShopController::CloseShop() {
  SocialController* social = Social();
  if (social) social->ShowBanner();
  if (social) social->ShowInterstitial(false);
  if (ClothesController* clothes = Clothes()) clothes->OnCloseShop();
  if (GUIController* gui = Gui()) gui->OnCloseShop();
  // Hides the picker without ClosePalette; OnEnable restores the panels next time.
  if (ColorPicker) ColorPicker->gameObject()->SetActive(false);
  if (ClothesFlowchart) {
    ClothesFlowchart->gameObject()->SetActive(true);
    ClothesFlowchart->ExecuteBlock("Reaction");
  }
  // Comes last, after the flowchart has been started on its own object.
  gameObject()->SetActive(false);
}

}  // namespace pouty
