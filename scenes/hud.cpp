/*
 * Builds the widgets of the main screen's overlay and hands those that change to one GUIController
 * through its pointer fields. The controller is added first, since the later steps fill those
 * fields and the settings button calls back into it. Nothing here sets a balance, level or buy
 * caption; the builder fixes only layout and style.
 */
#include "scenes/hud.h"

#include "core/gui_controller.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/scene_widgets.h"

namespace pouty {

GUIController* BuildHud(GameObject* parent) {
  GameObject* hud = parent->CreateChild("HUD");
  RectOf(hud)->Stretch();
  auto* gui = hud->AddComponent<GUIController>();

  GameObject* balance = hud->CreateChild("Balance");
  // Anchor and pivot are the same corner, so the offset is the gap between the panel's corner and
  // the screen's: 40 in from the left and 40 down.
  RectOf(balance)->Place({0, 1}, {40, -40}, {420, 110}, {0, 1});
  ui_kit::PictureImage(balance, "art/ui/panel.svg");
  GameObject* coin = balance->CreateChild("Coin");
  RectOf(coin)->Place({0, 0.5f}, {20, 0}, {80, 80}, {0, 0.5f});
  ui_kit::PictureImage(coin, "art/ui/coin.svg", true);
  GameObject* balanceText = balance->CreateChild("Text");
  // The coin covers 20 to 100 of the 420-unit panel and this text 110 to 410, so a right-aligned
  // number has 300 units before it reaches the coin.
  RectOf(balanceText)->Place({1, 0.5f}, {-10, 0}, {300, 90}, {1, 0.5f});
  gui->BalanceText = balanceText->AddComponent<Text>();
  gui->BalanceText->fontSize = 64;
  gui->BalanceText->alignment = TextAnchor::MiddleRight;
  gui->BalanceText->wrap = false;
  gui->BalanceText->heavy = true;

  GameObject* bar = hud->CreateChild("RelationsBar");
  RectOf(bar)->Place({1, 1}, {-40, -40}, {420, 110}, {1, 1});
  GameObject* heart = bar->CreateChild("Heart");
  RectOf(heart)->Place({0, 0.5f}, {0, 0}, {100, 100}, {0, 0.5f});
  ui_kit::PictureImage(heart, "art/ui/heart.svg", true);
  GameObject* back = bar->CreateChild("Back");
  RectOf(back)->Place({1, 0.5f}, {0, 0}, {300, 50}, {1, 0.5f});
  gui->RelationsLevel = ui_kit::ProgressBar(back);
  // A child of the heart and stretched over it, so the level number is centred on the picture and
  // moves with it.
  GameObject* label = heart->CreateChild("Level");
  RectOf(label)->Stretch();
  gui->RelationsLevelText = label->AddComponent<Text>();
  gui->RelationsLevelText->fontSize = 36;
  gui->RelationsLevelText->alignment = TextAnchor::MiddleCenter;
  gui->RelationsLevelText->color = Color::White();
  gui->RelationsLevelText->raycastTarget = false;
  gui->RelationsLevelText->heavy = true;

  GameObject* money = hud->CreateChild("MoneyParent");
  gui->MoneyParent = RectOf(money);
  gui->MoneyParent->Stretch();
  gui->MoneySpawner = hud->CreateChild("MoneySpawner");

  GameObject* buy = hud->CreateChild("ByButton", false);
  RectOf(buy)->Place({0.5f, 0}, {0, 220}, {520, 140}, {0.5f, 0});
  ui_kit::PictureImage(buy, "art/ui/button.svg");
  gui->ByButton = buy->AddComponent<Button>();
  GameObject* buyText = buy->CreateChild("Text");
  RectOf(buyText)->Stretch();
  auto* bt = buyText->AddComponent<Text>();
  bt->alignment = TextAnchor::MiddleCenter;
  bt->fontSize = 56;
  // The caption covers the whole button; left out of hit tests, it leaves the taps to the button's
  // picture.
  bt->raycastTarget = false;

  GameObject* news = hud->CreateChild("NewContentWindow", false);
  RectOf(news)->Place({0.5f, 0.5f}, {0, 300}, {700, 160});
  ui_kit::PictureImage(news, "art/ui/toast.svg");
  gui->NewContentWindow = news;

  GameObject* settings = hud->CreateChild("SettingsButton");
  // The relations bar above ends 40 + 110 = 150 units below the top edge, so starting at 170
  // leaves a gap of 20.
  RectOf(settings)->Place({1, 1}, {-40, -170}, {110, 110}, {1, 1});
  ui_kit::PictureImage(settings, "art/ui/gear.svg");
  settings->AddComponent<Button>()->onClick.AddListener([gui] { gui->OnSettingsClick(); });
  return gui;
}

}  // namespace pouty
