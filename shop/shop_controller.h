// ShopController: the shop screen, where the player dresses Nika. One tab
// per wardrobe slot; the open tab lists its items and then one button per
// colour channel of the slot. A tap on an item previews it at once; a tap on
// a colour button opens the palette, and every colour picked is previewed.
// The HUD's buy button makes the previewed item or colour permanent through
// ChangeBalance with the negative price; whatever is not bought goes back
// when the tab changes or the shop closes (the wardrobe model's undo).
// Closing the shop brings the banner back, asks for a counted interstitial
// and lets Nika react to her clothes (block "Reaction" of ClothesFlowchart,
// which reads the string variable "clothes"). After each purchase of an item
// its id goes into "bought" and the block "Purchase" runs, when there is one.
//
// Its object is active exactly while the shop is open. The buy button is
// only ever offered for what can be bought: an item that is not owned yet,
// unlocked at the current level, that the balance covers, or a colour other
// than the one the channel already has; ByItem checks all of it again, so a
// stale or forged press pays nothing. Unknown tabs and slots do nothing and
// are logged once.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace pouty {

class ClothesController;
class ClothesItem;
class ClothesType;
class ColorPicker;
class Flowchart;
class GameController;
class GameObject;
class GUIController;
class Image;
class PreviewButton;
class RectTransform;
class RelationLevelController;
class SocialController;

class ShopController : public Component {
 public:
  static ShopController* Instance;

  int COLOR_PRICE = 50;
  // Null ones fall back to the scene's instances.
  GameController* gameController = nullptr;
  RelationLevelController* RelationsController = nullptr;
  GUIController* guiController = nullptr;
  SocialController* socialController = nullptr;
  ClothesController* clothesController = nullptr;

  RectTransform* ButtonsContainer = nullptr;
  // Makes a fresh list button under the given parent (the template).
  std::function<PreviewButton*(GameObject*)> PreviewTemplate;
  Flowchart* ClothesFlowchart = nullptr;
  pouty::ColorPicker* ColorPicker = nullptr;
  Image* ShopPanel = nullptr;
  GameObject* MenuPanel = nullptr;
  GameObject* ScrollPanel = nullptr;

  std::vector<PreviewButton*> buttons;
  std::string currentTab = "Background";
  const ClothesItem* currentPart = nullptr;
  PreviewButton* currentButton = nullptr;
  std::optional<std::string> selectedColor;
  std::string currentColorPart;
  std::string currentColorTag;

  void SelectTab(const std::string& tab);
  void ByItem();
  void ClosePalette();
  void CloseShop();
  void OnClickItem(const std::string& clothesType, PreviewButton* button, const ClothesItem* part);
  void OnClickColor(const std::string& clothesType, const std::string& tag, PreviewButton* button);
  void OnChangeColor(Color colour);

  bool paletteOpen() const;
  // The colour a channel has now: the stored one, else the slot's default.
  std::string ChannelColor(const ClothesType& slot, const std::string& tag) const;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  GameController* Game() const;
  RelationLevelController* Relations() const;
  GUIController* Gui() const;
  SocialController* Social() const;
  ClothesController* Clothes() const;
  int Balance() const;
  int Level() const;
  void HideBuy();
  void ShowBuy(int price);
  void SetClothes(const std::string& id);
  void LoadPreview(PreviewButton& button, const std::string& path);
  void ClearButtons();
  void WarnOnce(const std::string& message);
  std::set<std::string> warned_;
};

}  // namespace pouty
