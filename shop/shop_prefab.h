// The shop screen of the main scene and the HUD button that opens it. The
// screen stands beside Nika in a landscape window and below her face in a
// portrait one, so every preview shows on her while the player chooses: a
// title and close control, one tab per wardrobe slot (its icon from
// content/art/shop/tabs/), the scrolling list of the open tab, the palette,
// and the HUD's buy button, which moves into the screen.
#pragma once

namespace pouty {

class Button;
class Flowchart;
class GameObject;
class GUIController;
class ShopController;

// `reaction` is the shop flowchart (block "Reaction", variable "clothes");
// `choices` and `timer` are the story's choice buttons and their timer,
// which keep the opener unpressable while a timed choice waits.
ShopController* BuildShop(GameObject* ui, GUIController* hud, Flowchart* reaction);
Button* BuildShopButton(GameObject* hud, ShopController* shop, GameObject* choices, GameObject* timer);

}  // namespace pouty
