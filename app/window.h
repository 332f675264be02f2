// Window: the desktop window and its events. Opens a resizable, HiDPI-aware
// SDL2 window whose size is remembered in the preference store, and turns
// SDL events into Input events (mouse, touch, keys, text, wheel, the game
// controller's left stick) in screen pixels with the origin at the bottom
// left. It keeps Screen in step with the drawable size, toggles fullscreen
// on F11 and Alt+Enter, and reports focus, minimising and closing.
#pragma once

#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct _SDL_GameController;

namespace pouty {

class SdlRenderer;

class Window {
 public:
  Window() = default;
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // False with `error` when SDL, the window or the renderer cannot start.
  bool Open(bool fullscreen, std::string* error);
  // Drains pending events into Input; call once before each frame. True
  // when any of them was the player's (input, window changes), not only a
  // wake-up.
  bool Pump();
  // Blocks until an event arrives (a wake-up from another thread too) or
  // `seconds` pass: paused, or a quiet frame.
  void WaitEvent(double seconds);

  bool quitRequested() const { return quit_; }
  // Focus lost or minimised: the game should pause.
  bool pauseWanted() const { return !focused_ || minimized_; }
  // Hidden or minimised: nothing to draw.
  bool visible() const { return shown_ && !minimized_; }
  bool vsync() const { return vsync_; }
  void SetSize(int width, int height);
  void ToggleFullscreen();
  bool fullscreen() const;
  void SetTextInput(bool on);

  SdlRenderer& renderer() { return *renderer_; }

 private:
  void UpdateScreen();
  void RememberSize();
  void OpenController(int index);
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
  _SDL_GameController* controller_ = nullptr;
  bool quit_ = false, focused_ = true, minimized_ = false, shown_ = true, vsync_ = false;
  bool textInput_ = false;
  float scaleX_ = 1, scaleY_ = 1;  // drawable pixels per window coordinate
};

}  // namespace pouty
