/*
 * Turns queued raw events into one per-frame snapshot of touches, mouse, keys, text and axes that
 * game code polls. Queue and its helpers append to a list in the shared State; BeginFrame drops
 * what lasts one frame, runs the list through Apply in arrival order, then moves the smoothed
 * axes. The getters read that State without consuming it, so two callers in one frame get the same
 * answer. BeginFrame has to run once per frame, before the readers, since a second run would clear
 * the down and up flags.
 */
#include "platform/engine/input.h"

#include <array>
#include <cmath>
#include <set>

#include "platform/engine/log.h"
#include "platform/engine/strings.h"

namespace pouty {
namespace {

constexpr int kButtons = 3;
constexpr float kAxisSpeed = 3.f;       // units per second toward the target
constexpr float kStickDeadZone = 0.19f;

// Two lifetimes share this struct: buttonDown, buttonUp, keyDown, keyUp, anyDown, wheel and text
// last one frame, while button, key, the stick values and the mouse position hold until an event
// or setter changes them. A new one-frame field also needs clearing in BeginFrame.
struct State {
  std::vector<InputEvent> queue;
  std::vector<Touch> touches;
  Vector2 mouse{};
  bool mouseSeen = false;
  std::array<bool, kButtons> button{}, buttonDown{}, buttonUp{};
  std::array<bool, static_cast<size_t>(KeyCode::Count)> key{}, keyDown{}, keyUp{};
  bool anyDown = false;
  float wheel = 0;
  std::string text;
  float axisH = 0, axisV = 0;   // smoothed keyboard axes
  float stickX = 0, stickY = 0;
  Vector2 screenStick{};  // the on-screen joystick, already -1..1
  bool controller = false;
  std::set<std::string, std::less<>> unknownAxes;
};

State& S() {
  static State s;
  return s;
}

size_t K(KeyCode k) { return static_cast<size_t>(k); }

// Indexed by KeyCode value, so the order has to match the enum; the assert below checks the
// length, not the order.
const char* const kNames[] = {
    "None", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R",
    "S", "T", "U", "V", "W", "X", "Y", "Z", "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4",
    "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9", "Space", "Return", "Escape", "Backspace",
    "Tab", "Delete", "Home", "End", "LeftArrow", "RightArrow", "UpArrow", "DownArrow", "LeftShift",
    "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt", "F1", "F2", "F3", "F4",
    "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};
static_assert(sizeof kNames / sizeof kNames[0] == static_cast<size_t>(KeyCode::Count));

// Skips finished touches, so a finger that lifts and lands again within one frame gets a second
// entry under the same id. The pointer goes into the vector and is good only until touches grows
// or shrinks.
Touch* FindTouch(int id) {
  for (Touch& t : S().touches)
    if (t.fingerId == id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
  return nullptr;
}

void Apply(const InputEvent& e) {
  State& s = S();
  using Kind = InputEvent::Kind;
  bool mouse = e.pointerId == Input::kMouseFinger;
  switch (e.kind) {
    case Kind::PointerDown: {
      if (mouse) {
        s.mouse = e.position;
        s.mouseSeen = true;
        if (e.button >= 0 && e.button < kButtons) {
          s.button[e.button] = true;
          s.buttonDown[e.button] = true;
        }
        if (e.button != 0) break;  // only the left button is a touch
      }
      // A second down for a finger already touching is ignored, keeping the first startPosition.
      if (FindTouch(e.pointerId)) break;
      Touch t;
      t.fingerId = e.pointerId;
      t.position = t.startPosition = e.position;
      t.phase = TouchPhase::Began;
      s.touches.push_back(t);
      break;
    }
    case Kind::PointerMove:
      if (mouse) {
        s.mouse = e.position;
        s.mouseSeen = true;
      }
      if (Touch* t = FindTouch(e.pointerId)) {
        // Adds up over the frame: moves from x 10 to 14 and then to 20 give 4 + 6 = 10, not just
        // the last step.
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
        // A touch that lands and moves in one frame stays Began, so the move does not hide its
        // start.
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
      }
      break;
    case Kind::PointerUp:
    case Kind::PointerCancel:
      if (mouse) {
        s.mouse = e.position;
        if (e.button >= 0 && e.button < kButtons) {
          s.button[e.button] = false;
          s.buttonUp[e.button] = true;
        }
        if (e.button != 0) break;
      }
      if (Touch* t = FindTouch(e.pointerId)) {
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
        t->phase = e.kind == Kind::PointerUp ? TouchPhase::Ended : TouchPhase::Canceled;
      }
      break;
    case Kind::Key:
      // Count is one past the last index of the key arrays, so it must not get through.
      if (e.key == KeyCode::None || e.key == KeyCode::Count) break;
      // A repeated down for a held key changes nothing; only the step from up to down raises
      // keyDown.
      if (e.down && !s.key[K(e.key)]) {
        s.keyDown[K(e.key)] = true;
        s.anyDown = true;
      }
      if (!e.down && s.key[K(e.key)]) s.keyUp[K(e.key)] = true;
      s.key[K(e.key)] = e.down;
      break;
    case Kind::Text:
      s.text += e.text;
      break;
    case Kind::Wheel:
      s.wheel += e.value;
      break;
    case Kind::StickX:
      s.stickX = Mathf::Clamp(e.value, -1.f, 1.f);
      break;
    case Kind::StickY:
      s.stickY = Mathf::Clamp(e.value, -1.f, 1.f);
      break;
  }
}

float RawKeys(KeyCode plusA, KeyCode plusB, KeyCode minusA, KeyCode minusB) {
  float v = 0;
  if (Input::GetKey(plusA) || Input::GetKey(plusB)) v += 1;
  if (Input::GetKey(minusA) || Input::GetKey(minusB)) v -= 1;
  return v;
}

float RawH() { return RawKeys(KeyCode::RightArrow, KeyCode::D, KeyCode::LeftArrow, KeyCode::A); }
float RawV() { return RawKeys(KeyCode::UpArrow, KeyCode::W, KeyCode::DownArrow, KeyCode::S); }

float Smooth(float cur, float target, float dt) {
  // Flipping direction snaps through zero first, so a reversal is not sluggish.
  if (target != 0 && cur != 0 && (target > 0) != (cur > 0)) cur = 0;
  return Mathf::MoveTowards(cur, target, kAxisSpeed * dt);
}

// 0.595 gives (0.595 - 0.19) / 0.81 = 0.5, and 1 gives 1; without the rescale the value would jump
// from 0 to 0.19 at the edge.
float Stick(float v) {
  if (!S().controller || std::fabs(v) < kStickDeadZone) return 0;
  // Re-scaled past the dead zone so the stick still reaches +-1.
  float m = (std::fabs(v) - kStickDeadZone) / (1 - kStickDeadZone);
  return v < 0 ? -m : m;
}

// On equal magnitude the first argument wins, so keys come before the stick and the stick before
// the screen joystick: 0.4, -0.5 and 0.5 give -0.5.
float Larger(float a, float b) { return std::fabs(b) > std::fabs(a) ? b : a; }

int AxisIndex(std::string_view name) {
  if (name == "Horizontal") return 0;
  if (name == "Vertical") return 1;
  // insert reports true only for a name not yet in the set, which limits the warning to once per
  // name until Reset empties the set.
  if (S().unknownAxes.insert(std::string(name)).second)
    Log::Warning(Cat("Input axis '", name, "' is not defined; it reads 0"));
  return -1;
}

}  // namespace

KeyCode KeyFromName(std::string_view name) {
  for (size_t i = 1; i < static_cast<size_t>(KeyCode::Count); ++i)
    if (name == kNames[i]) return static_cast<KeyCode>(i);
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
    return static_cast<KeyCode>(K(KeyCode::Alpha0) + static_cast<size_t>(name[0] - '0'));
  if (name == "Enter") return KeyCode::Return;
  return KeyCode::None;
}

std::string KeyName(KeyCode key) {
  size_t i = K(key);
  return i < static_cast<size_t>(KeyCode::Count) ? kNames[i] : "None";
}

int Input::touchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int i) {
  auto& t = S().touches;
  return i >= 0 && i < static_cast<int>(t.size()) ? t[static_cast<size_t>(i)] : Touch{};
}
const std::vector<Touch>& Input::touches() { return S().touches; }
Vector2 Input::mousePosition() { return S().mouse; }
bool Input::mousePresent() { return S().mouseSeen; }
bool Input::GetMouseButton(int b) { return b >= 0 && b < kButtons && S().button[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < kButtons && S().buttonDown[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < kButtons && S().buttonUp[b]; }
float Input::mouseScrollDelta() { return S().wheel; }
bool Input::GetKey(KeyCode k) { return K(k) < S().key.size() && S().key[K(k)]; }
bool Input::GetKeyDown(KeyCode k) { return K(k) < S().key.size() && S().keyDown[K(k)]; }
bool Input::GetKeyUp(KeyCode k) { return K(k) < S().key.size() && S().keyUp[K(k)]; }
bool Input::anyKeyDown() { return S().anyDown; }
bool Input::controllerConnected() { return S().controller; }
void Input::SetControllerConnected(bool on) {
  S().controller = on;
  // Otherwise a stick held over at disconnection would act again on reconnecting, before any new
  // event.
  if (!on) S().stickX = S().stickY = 0;
}
const std::string& Input::inputString() { return S().text; }
void Input::SetScreenStick(Vector2 v) {
  S().screenStick = {Mathf::Clamp(v.x, -1.f, 1.f), Mathf::Clamp(v.y, -1.f, 1.f)};
}
Vector2 Input::screenStick() { return S().screenStick; }

float Input::GetAxis(std::string_view name) {
  switch (AxisIndex(name)) {
    case 0: return Larger(Larger(S().axisH, Stick(S().stickX)), S().screenStick.x);
    case 1: return Larger(Larger(S().axisV, Stick(S().stickY)), S().screenStick.y);
    default: return 0;
  }
}

float Input::GetAxisRaw(std::string_view name) {
  auto sign = [](float v) { return v > 0 ? 1.f : (v < 0 ? -1.f : 0.f); };
  switch (AxisIndex(name)) {
    // The sign is taken after Stick, so the dead zone still counts: 0.1 gives 0 and 0.3 gives 1.
    case 0: return Larger(Larger(RawH(), sign(Stick(S().stickX))), sign(S().screenStick.x));
    case 1: return Larger(Larger(RawV(), sign(Stick(S().stickY))), sign(S().screenStick.y));
    default: return 0;
  }
}

void Input::Queue(InputEvent e) { S().queue.push_back(std::move(e)); }

void Input::QueuePointerDown(Vector2 p, int id, int button) {
  InputEvent e;
  e.kind = InputEvent::Kind::PointerDown;
  e.position = p;
  e.pointerId = id;
  e.button = button;
  Queue(std::move(e));
}
void Input::QueuePointerMove(Vector2 p, int id) {
  InputEvent e;
  e.kind = InputEvent::Kind::PointerMove;
  e.position = p;
  e.pointerId = id;
  Queue(std::move(e));
}
void Input::QueuePointerUp(Vector2 p, int id, int button) {
  InputEvent e;
  e.kind = InputEvent::Kind::PointerUp;
  e.position = p;
  e.pointerId = id;
  e.button = button;
  Queue(std::move(e));
}
void Input::QueueKey(KeyCode k, bool down) {
  InputEvent e;
  e.kind = InputEvent::Kind::Key;
  e.key = k;
  e.down = down;
  Queue(std::move(e));
}
void Input::QueueText(std::string utf8) {
  InputEvent e;
  e.kind = InputEvent::Kind::Text;
  e.text = std::move(utf8);
  Queue(std::move(e));
}
void Input::QueueWheel(float steps) {
  InputEvent e;
  e.kind = InputEvent::Kind::Wheel;
  e.value = steps;
  Queue(std::move(e));
}

void Input::BeginFrame(float dt) {
  State& s = S();
  // Touches that ended last frame were seen for one frame; now they go.
  std::erase_if(s.touches, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  // Must precede Apply, which then gives Moved or a final phase only to touches with events this
  // frame.
  for (Touch& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  s.buttonDown.fill(false);
  s.buttonUp.fill(false);
  s.keyDown.fill(false);
  s.keyUp.fill(false);
  s.anyDown = false;
  s.wheel = 0;
  s.text.clear();

  std::vector<InputEvent> q;
  // Swapping empties the queue before the events are applied, so whatever is queued from here on
  // waits for the next frame.
  q.swap(s.queue);
  for (const InputEvent& e : q) Apply(e);

  s.axisH = Smooth(s.axisH, RawH(), dt);
  s.axisV = Smooth(s.axisV, RawV(), dt);
}

void Input::Reset() {
  // Whether a controller is connected does not come from queued events, so a wiped flag would
  // silence the stick until SetControllerConnected is called again.
  bool controller = S().controller;
  S() = State{};
  S().controller = controller;
}

void InputSystem::PollInput() {
  Engine* e = Engine::Current();
  Input::BeginFrame(e ? e->time().unscaledDeltaTime : 0.f);
}

}  // namespace pouty
