// Screen: the drawable size in pixels, dots per inch and orientation. The
// window backend sets them; tests set them directly.
#pragma once

namespace pouty {

enum class ScreenOrientation { Portrait, Landscape };

class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  // By the window's shape, unless the player locked it: a phone turns the
  // screen then; a desktop window keeps its shape and the layout follows the
  // lock.
  static ScreenOrientation orientation();
  static bool landscape() { return orientation() == ScreenOrientation::Landscape; }
  static void LockOrientation(ScreenOrientation orientation);
  static void UnlockOrientation();
  static bool orientationLocked();
  static void Set(int width, int height, float dpi = 96.f);
};

}  // namespace pouty
