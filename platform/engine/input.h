// Input: what the player is doing this frame, as game code reads it.
//
// Touches, the mouse, keys, typed text, the wheel and a game controller's
// left stick. Backends (the SDL window, the scenario runner, tests) queue raw
// events at any time; InputSystem applies them at the start of each frame
// (step 1 of the frame order), so a whole frame sees one consistent state.
//
// The mouse's left button is also a touch (finger id kMouseFinger), so code
// that reads touches (swipes) works with a mouse. Positions are screen
// pixels with the origin at the bottom left, y growing upward.
//
// Axes "Horizontal" and "Vertical": arrow keys and WASD move a smoothed
// value toward -1/0/+1 (3 units a second, snapping through zero when the
// direction flips); the controller's left stick gives its own value past a
// dead zone; an on-screen joystick (SetScreenStick) gives its own; the
// largest magnitude of the three wins.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/math.h"

namespace pouty {

enum class KeyCode {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Space, Return, Escape, Backspace, Tab, Delete, Home, End,
  LeftArrow, RightArrow, UpArrow, DownArrow,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count
};

// "Return", "F11", "A", "LeftArrow"; KeyCode::None for an unknown name.
KeyCode KeyFromName(std::string_view name);
std::string KeyName(KeyCode key);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position{};
  Vector2 deltaPosition{};
  Vector2 startPosition{};
  TouchPhase phase = TouchPhase::Began;
};

// One raw event as a backend reports it.
struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, PointerCancel, Key, Text, Wheel, StickX, StickY };
  Kind kind = Kind::PointerMove;
  int pointerId = kMouseFinger();  // finger id, or the mouse
  int button = 0;                  // mouse button: 0 left, 1 right, 2 middle
  Vector2 position{};
  KeyCode key = KeyCode::None;
  bool down = false;
  float value = 0;  // wheel steps (up positive) or stick position -1..1
  std::string text;
  static constexpr int kMouseFinger() { return -1; }
};

class Input {
 public:
  static constexpr int kMouseFinger = InputEvent::kMouseFinger();

  static int touchCount();
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();

  static Vector2 mousePosition();
  static bool mousePresent();  // a mouse has reported a position
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static float mouseScrollDelta();  // wheel steps this frame, up positive

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKeyDown();

  // "Horizontal" / "Vertical"; 0 for other names (logged once per name).
  static float GetAxis(std::string_view name);
  static float GetAxisRaw(std::string_view name);
  // The on-screen joystick's values, -1..1 each (the widget sets them).
  static void SetScreenStick(Vector2 value);
  static Vector2 screenStick();
  static bool controllerConnected();
  static void SetControllerConnected(bool on);

  // UTF-8 text typed this frame (already composed by the platform's input
  // method, so Cyrillic and other layouts arrive as characters).
  static const std::string& inputString();

  // Feeding, for backends and tests.
  static void Queue(InputEvent event);
  static void QueuePointerDown(Vector2 position, int pointerId = kMouseFinger, int button = 0);
  static void QueuePointerMove(Vector2 position, int pointerId = kMouseFinger);
  static void QueuePointerUp(Vector2 position, int pointerId = kMouseFinger, int button = 0);
  static void QueueKey(KeyCode key, bool down);
  static void QueueText(std::string utf8);
  static void QueueWheel(float steps);

  // Applies the queued events: last frame's Ended touches leave, Began ones
  // become Stationary, down/up flags clear, axes move by `dt` seconds.
  static void BeginFrame(float dt);
  // Forgets every state and queued event (tests, scene teardown).
  static void Reset();
};

// Plugs Input::BeginFrame into the frame's input step.
class InputSystem : public EngineSystem {
 public:
  void PollInput() override;
};

}  // namespace pouty
