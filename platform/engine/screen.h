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
  static ScreenOrientation orientation();  // by the window's shape
  static void Set(int width, int height, float dpi = 96.f);
};

}  // namespace pouty
