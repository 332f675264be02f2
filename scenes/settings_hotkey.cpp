/*
 * Checks on each Update whether anything else has a claim on Esc, and leaves at the first that
 * does.
 */
#include "scenes/settings_hotkey.h"

#include "platform/ads/house_ad_network.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/ui/modal_window.h"
#include "scenes/house_ad_view.h"

namespace pouty {

void SettingsHotkey::Update() {
  if (!SettingsPanel || SettingsPanel->activeSelf() || !Input::GetKeyDown(KeyCode::Escape)) return;
  if (ModalWindow::AnyOpen()) return;
  for (GameObject* g : GameScreens)
    if (g && g->activeSelf()) return;
  if (HouseAdNetwork* net = HouseAdView::Network(); net && net->showing().kind != HouseAdNetwork::Showing::None) return;
  // Last on purpose: it takes the press, which must not happen while another check could still
  // refuse to open the settings.
  if (ModalWindow::TakeEscape()) SettingsPanel->SetActive(true);
}

}  // namespace pouty
