// WindowRequests: what the game may ask of the desktop window: a new size
// and full screen on or off. The window backend installs the handlers; a
// headless run installs a resize that only changes Screen, and without
// handlers a request does nothing. `commandLineChoice` is set when
// --windowed or --fullscreen was given: that choice holds for the run and
// a stored full-screen setting is not applied over it.
#pragma once

#include <functional>

namespace pouty {

struct WindowRequests {
  static inline std::function<void(int width, int height)> resize;
  static inline std::function<void(bool on)> setFullscreen;
  static inline std::function<bool()> fullscreen;
  static inline bool commandLineChoice = false;

  static void Resize(int width, int height) {
    if (resize) resize(width, height);
  }
  static void SetFullscreen(bool on) {
    if (setFullscreen) setFullscreen(on);
  }
  static bool Fullscreen() { return fullscreen && fullscreen(); }
  static void Reset() {
    resize = nullptr;
    setFullscreen = nullptr;
    fullscreen = nullptr;
    commandLineChoice = false;
  }
};

}  // namespace pouty
