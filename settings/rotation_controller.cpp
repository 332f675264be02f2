/*
 * Mode changes go through Apply, which sets the orientation, the picture and the stored value
 * together; waking replays the stored mode through it, so a lock can turn the window at start.
 */
#include "settings/rotation_controller.h"

#include "persistence/setting_reads.h"
#include "platform/engine/screen.h"
#include "platform/engine/window_requests.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/image.h"

namespace pouty {

void RotationController::Awake() { Apply(SettingReads::PlainIntChoice("ROTATION", 0, 0, 2)); }

void RotationController::Apply(int mode) {
  if (mode < 0 || mode > 2) return;
  currentRotation_ = mode;
  const int w = Screen::width(), h = Screen::height();
  if (mode == 0) {
    Screen::UnlockOrientation();
  } else {
    const bool portrait = mode == 1;
    Screen::LockOrientation(portrait ? ScreenOrientation::Portrait : ScreenOrientation::Landscape);
    // A 1280x720 window locked to portrait becomes 720x1280; a square window fits both layouts and
    // is left alone.
    if (!WindowRequests::Fullscreen() && (portrait ? w > h : h > w)) WindowRequests::Resize(h, w);
  }
  if (Image) Image->sprite = mode == 0 ? AUTO : mode == 1 ? PORTRAIT : LANDSCAPE;
  Prefs::SetInt("ROTATION", mode);
}

void RotationController::OnButtonClick() { Apply(currentRotation_ >= 2 ? 0 : currentRotation_ + 1); }

}  // namespace pouty
