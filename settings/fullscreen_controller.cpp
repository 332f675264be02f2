/*
 * Applies the stored choice at waking, then keeps switch and window in step: a flip requests the
 * mode and stores it, while each UI pass copies the window's state back without notifying, so
 * changes made elsewhere are not stored as the player's choice.
 */
#include "settings/fullscreen_controller.h"

#include "persistence/saved_prefs.h"
#include "persistence/setting_reads.h"
#include "platform/engine/window_requests.h"
#include "platform/ui/toggle.h"

namespace pouty {

void FullscreenController::Awake() {
  if (SavedPrefs::HasKey("fullscreen") && !WindowRequests::commandLineChoice)
    WindowRequests::SetFullscreen(SettingReads::ScrambledInt("fullscreen", 0, 0, 1) == 1);
  if (!Switch) return;
  Switch->SetIsOnWithoutNotify(WindowRequests::Fullscreen());
  Switch->onValueChanged.AddListener([](bool on) {
    WindowRequests::SetFullscreen(on);
    SavedPrefs::SetInt("fullscreen", on ? 1 : 0);
  });
}

void FullscreenController::OnGUI() {
  if (Switch && Switch->isOn() != WindowRequests::Fullscreen()) Switch->SetIsOnWithoutNotify(WindowRequests::Fullscreen());
}

}  // namespace pouty
