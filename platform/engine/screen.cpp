/*
 * Keeps the drawable size, density and orientation lock in variables shared by the static methods.
 * A lock overrides the orientation worked out from the size and leaves the size alone.
 */
#include "platform/engine/screen.h"

namespace pouty {
namespace {
int g_w = 1280, g_h = 720;
float g_dpi = 96.f;
bool g_locked = false;
ScreenOrientation g_lock = ScreenOrientation::Landscape;
}  // namespace

int Screen::width() { return g_w; }
int Screen::height() { return g_h; }
float Screen::dpi() { return g_dpi; }
ScreenOrientation Screen::orientation() {
  if (g_locked) return g_lock;
  // A square counts as landscape, since 800 by 800 fails the strict comparison.
  return g_h > g_w ? ScreenOrientation::Portrait : ScreenOrientation::Landscape;
}
void Screen::LockOrientation(ScreenOrientation o) {
  g_locked = true;
  g_lock = o;
}
void Screen::UnlockOrientation() { g_locked = false; }
bool Screen::orientationLocked() { return g_locked; }
void Screen::Set(int w, int h, float dpi) {
  g_w = w > 0 ? w : 1;
  g_h = h > 0 ? h : 1;
  g_dpi = dpi > 0 ? dpi : 96.f;
}

}  // namespace pouty
