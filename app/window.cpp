/*
 * Opens the SDL window and its renderer, then turns SDL events into queued engine input and a few
 * window state flags. Open has to succeed before the other calls, since most of them use the
 * window and renderer handles without checking them. UpdateScreen derives the pixel scale and
 * publishes the drawing size through Screen; Pump relies on both to convert pointer positions, so
 * every size change passes through UpdateScreen first. The windowed size is kept in the
 * preferences and read back by the next Open.
 */
#include "app/window.h"

#include <SDL.h>

#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/engine/screen.h"
#include "platform/engine/settings.h"
#include "platform/engine/strings.h"
#include "platform/prefs/prefs.h"
#include "platform/render/font_locator.h"
#include "platform/render/sdl/sdl_renderer.h"
#include "platform/render/sdl/sdl_wake.h"

namespace pouty {
namespace {

// Preference keys of the remembered window size.
constexpr const char* kWidthKey = "WindowWidth";
constexpr const char* kHeightKey = "WindowHeight";

// Letters, digits and F1 to F12 are mapped by offset, so those KeyCode ranges must stay contiguous
// and in the same order as SDL's: SDLK_c is 2 past SDLK_a and becomes KeyCode::A + 2. A key with
// no counterpart gives None, which Pump drops.
KeyCode MapKey(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_ESCAPE: case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    default: return KeyCode::None;
  }
}

// SDL numbers the buttons left 1, middle 2, right 3, while the engine input takes left 0, right 1,
// middle 2. Extra buttons give -1 and are skipped by Pump.
int MouseButton(Uint8 b) { return b == SDL_BUTTON_LEFT ? 0 : b == SDL_BUTTON_RIGHT ? 1 : b == SDL_BUTTON_MIDDLE ? 2 : -1; }

}  // namespace

// Teardown runs in reverse order of creation: renderer_ was built on sdlRenderer_, which in turn
// draws into window_.
Window::~Window() {
  renderer_.reset();
  if (controller_) SDL_GameControllerClose(controller_);
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (window_ || sdlRenderer_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
}

// Returns false as soon as fonts, video, window or renderer cannot be had. A missing controller
// subsystem only logs a warning, as the game can be played without one.
bool Window::Open(bool fullscreen, std::string* error) {
  const FontLocator::Faces fonts = FontLocator::FindFaces(error);
  if (fonts.regular.empty()) return false;
  Log::Info(Cat("Fonts: ", fonts.regular, fonts.heavy.empty() ? std::string(" (emboldened for headings)") : Cat(", ", fonts.heavy)));
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive once, as touches
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    *error = Cat("no display: ", SDL_GetError());
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    Log::Warning(Cat("Game controllers are not available: ", SDL_GetError()));
  const Settings& s = Settings::Get();
  int w = Prefs::GetInt(kWidthKey, s.window_width), h = Prefs::GetInt(kHeightKey, s.window_height);
  // One bad dimension discards both, so the shape stays sensible: a stored 150x800 is replaced by
  // the width and height from the settings, not by a mix.
  if (w < 200 || h < 200 || w > 16384 || h > 16384) {
    w = s.window_width;
    h = s.window_height;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow("pouty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!window_) {
    *error = Cat("cannot open a window: ", SDL_GetError());
    return false;
  }
  SDL_SetWindowMinimumSize(window_, 240, 240);
  sdlRenderer_ = SdlRenderer::CreateFor(window_, s.vsync, s.render_driver, error);
  if (!sdlRenderer_) return false;
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(sdlRenderer_, &info) == 0) {
    // Asks the created renderer instead of trusting s.vsync, because a driver may not grant what
    // was requested.
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    Log::Info(Cat("Drawing with SDL renderer '", info.name, "'", vsync_ ? ", vsync" : ", paced by sleeping"));
  }
  renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_, fonts.regular, fonts.heavy);
  // SDL can have text input switched on once video starts; text events are wanted only after
  // SetTextInput(true).
  SDL_StopTextInput();
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_IsGameController(i)) OpenController(i);
  UpdateScreen();
  return true;
}

// Takes a device index, not an instance id. Only one controller is held at a time, so a call while
// one is open does nothing, which also covers a device reported both by the loop in Open and by an
// added event.
void Window::OpenController(int index) {
  if (controller_) return;
  controller_ = SDL_GameControllerOpen(index);
  if (controller_) {
    Input::SetControllerConnected(true);
    Log::Info(Cat("Game controller: ", SDL_GameControllerName(controller_)));
  }
}

// The scale is drawing pixels per window unit. An 800x600 window with a 1600x1200 output gives 2
// on both axes and a density of 192. A zero window size falls back to a scale of 1 instead of
// dividing by zero.
void Window::UpdateScreen() {
  int ww = 1, wh = 1, dw = 1, dh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(sdlRenderer_, &dw, &dh);
  scaleX_ = ww > 0 ? static_cast<float>(dw) / static_cast<float>(ww) : 1;
  scaleY_ = wh > 0 ? static_cast<float>(dh) / static_cast<float>(wh) : 1;
  // Desktops size things for 96 dots per inch times the display's scale;
  // what a monitor reports of its physical density says nothing useful.
  Screen::Set(dw, dh, 96.f * scaleX_);
}

// Stores window units, not pixels, because Open hands them back to SDL_CreateWindow. Fullscreen
// and maximized sizes are skipped so that the last normal size survives them. The default of -1
// never equals a real size, so a first run always writes.
void Window::RememberSize() {
  if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED)) return;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (Prefs::GetInt(kWidthKey, -1) == w && Prefs::GetInt(kHeightKey, -1) == h) return;
  Prefs::SetInt(kWidthKey, w);
  Prefs::SetInt(kHeightKey, h);
}

// Fullscreen is left first, as the new size applies to a normal window. The screen is updated at
// once, without waiting for Pump to see the size event.
void Window::SetSize(int w, int h) {
  SDL_SetWindowFullscreen(window_, 0);
  SDL_SetWindowSize(window_, w, h);
  UpdateScreen();
  RememberSize();
}

bool Window::fullscreen() const {
  return window_ && (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP));
}

void Window::ToggleFullscreen() {
  SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  UpdateScreen();
}

// Calls that change nothing return early, so SDL is told only about real switches.
void Window::SetTextInput(bool on) {
  if (on == textInput_) return;
  textInput_ = on;
  if (on) SDL_StartTextInput();
  else SDL_StopTextInput();
}

void Window::WaitEvent(double seconds) { WaitForEvent(seconds); }

// Drains the whole queue and returns true if anything but a wake event arrived; a wake event
// merely ends a wait. A quit request only sets quit_, and the events behind it are still handled.
bool Window::Pump() {
  bool any = false;
  SDL_Event e;
  // Mouse positions come in window units with y growing downward; the engine wants pixels with y
  // growing upward. At scale 2 and a height of 1200, a mouse y of 100 becomes 1200 - 200 = 1000.
  auto at = [this](float x, float y) {
    return Vector2(x * scaleX_, static_cast<float>(Screen::height()) - y * scaleY_);
  };
  while (SDL_PollEvent(&e)) {
    if (e.type != WakeEventType()) any = true;
    switch (e.type) {
      case SDL_QUIT:
        quit_ = true;
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Must come before later pointer events in the queue, which are converted with the new
            // scale and height.
            UpdateScreen();
            RememberSize();
            renderer_->Invalidate();
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
          case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
          case SDL_WINDOWEVENT_MINIMIZED: minimized_ = true; break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_MAXIMIZED:
            minimized_ = false;
            renderer_->Invalidate();
            break;
          case SDL_WINDOWEVENT_HIDDEN: shown_ = false; break;
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_EXPOSED:
            shown_ = true;
            renderer_->Invalidate();  // what was on screen may be gone
            break;
          case SDL_WINDOWEVENT_CLOSE: quit_ = true; break;
          default: break;
        }
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID)
          Input::QueuePointerMove(at(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        int b = MouseButton(e.button.button);
        if (e.button.which == SDL_TOUCH_MOUSEID || b < 0) break;
        Vector2 p = at(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        if (e.type == SDL_MOUSEBUTTONDOWN) Input::QueuePointerDown(p, Input::kMouseFinger, b);
        else Input::QueuePointerUp(p, Input::kMouseFinger, b);
        break;
      }
      case SDL_MOUSEWHEEL:
        Input::QueueWheel(e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // Finger ids are large numbers; touches want small ones.
        int id = static_cast<int>(e.tfinger.fingerId & 0x3fffffff);
        // SDL gives finger positions as 0..1 of the window, so they are multiplied by the pixel
        // size directly, without scaleX_ or scaleY_: y 0.25 at height 1200 becomes 900.
        Vector2 p(e.tfinger.x * static_cast<float>(Screen::width()),
                  (1 - e.tfinger.y) * static_cast<float>(Screen::height()));
        if (e.type == SDL_FINGERDOWN) Input::QueuePointerDown(p, id);
        else if (e.type == SDL_FINGERMOTION) Input::QueuePointerMove(p, id);
        else Input::QueuePointerUp(p, id);
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        bool down = e.type == SDL_KEYDOWN;
        SDL_Keycode k = e.key.keysym.sym;
        // Repeats are excluded, or holding F11 would flip the mode over and over. Enter counts
        // only together with Alt.
        if (down && !e.key.repeat &&
            (k == SDLK_F11 || ((k == SDLK_RETURN || k == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT)))) {
          ToggleFullscreen();
          break;  // the game does not see the toggle
        }
        if (e.key.repeat) {
          // Held keys repeat as presses for typing (Backspace, arrows).
          if (k == SDLK_BACKSPACE) {
            // The release before the press makes each repeat arrive as a new press, so holding the
            // key goes on deleting.
            Input::QueueKey(KeyCode::Backspace, false);
            Input::QueueKey(KeyCode::Backspace, true);
          }
          break;
        }
        KeyCode key = MapKey(k);
        if (key != KeyCode::None) Input::QueueKey(key, down);
        break;
      }
      case SDL_TEXTINPUT:
        Input::QueueText(e.text.text);
        break;
      case SDL_CONTROLLERDEVICEADDED:
        OpenController(e.cdevice.which);
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        // Here `which` is an instance id, unlike the device index of the added event, so it is
        // compared with the id of the open controller. Removing some other device changes nothing.
        if (controller_ && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_)) == e.cdevice.which) {
          SDL_GameControllerClose(controller_);
          controller_ = nullptr;
          Input::SetControllerConnected(false);
        }
        break;
      case SDL_CONTROLLERAXISMOTION: {
        // Scales the signed 16-bit axis to about -1..1. Axes other than the left stick's two are
        // ignored below.
        float v = static_cast<float>(e.caxis.value) / 32767.f;
        InputEvent ev;
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
          ev.kind = InputEvent::Kind::StickX;
          ev.value = v;
          Input::Queue(ev);
        } else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
          ev.kind = InputEvent::Kind::StickY;
          ev.value = -v;  // SDL's stick y grows downward
          Input::Queue(ev);
        }
        break;
      }
      default:
        break;
    }
  }
  return any;
}

}  // namespace pouty
