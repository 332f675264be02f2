/*
 * Runs a YAML list of steps against the live game, one step at a time. The whole text is parsed
 * into steps before the first one runs, so a malformed step is reported at load time. Around a
 * frame, BeforeFrame queues input or acts, and AfterFrame judges the result and moves on. The two
 * halves share the current step's index, phase, start time and frame count, so they have to be
 * called in turn. The first failure ends the run, and its reason stays readable through failure().
 */
#include "app/scenario_runner.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/engine/screen.h"
#include "platform/engine/settings.h"
#include "platform/engine/strings.h"
#include "platform/engine/time.h"
#include "platform/io/durable_file.h"
#include "platform/physics/collider2d.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout_check.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace pouty {
namespace {

// The finger scenario taps and swipes use.
constexpr int kFinger = 0;

// One parsed step, whose fields mean different things by kind. target is an object path, a wanted
// text, a log text, a key name, a file name or a clock reading. For run, variable holds the
// block's name; for expect_text, value holds the `under` path; frames is a length for wait_frames
// and a number of moves for swipe.
struct Step {
  enum class Kind { Wait, WaitFrames, Tap, TapText, Swipe, Key, Type, Set, Run, Expect, ExpectLog, ExpectText, ExpectActive, ExpectLayout, Screenshot, Resize, Clock, Quit };
  Kind kind = Kind::Quit;
  int line = 0;
  std::string what;  // as the failure message names it
  double seconds = 0, timeout = 0;
  int frames = 0, width = 0, height = 0;
  std::string target, flowchart, variable, value;
  std::vector<std::string> roots;  // expect_layout: the trees checked together
  Vector2 from{}, to{};
  KeyCode key = KeyCode::None;
  int64_t advance = 0;  // clock: seconds to move a pinned clock on (target empty)
};

// Splits at the first dot: "A.b.c" gives flowchart "A" and name "b.c". "Ab", ".b" and "A." are
// refused and leave the outputs untouched.
bool SplitVariable(const std::string& full, std::string* flowchart, std::string* name) {
  auto dot = full.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == full.size()) return false;
  *flowchart = full.substr(0, dot);
  *name = full.substr(dot + 1);
  return true;
}

// Tries text, then numbers, then booleans, so an expected "1" matches "1.0". When both sides read
// as numbers that comparison is final, and it is exact, without a tolerance.
bool SameValue(const std::string& a, const std::string& b) {
  if (a == b) return true;
  auto da = ParseDouble(a), db = ParseDouble(b);
  if (da && db) return *da == *db;
  auto ba = ParseBool(a), bb = ParseBool(b);
  return ba && bb && *ba == *bb;
}

Vector2 Pair(const YAML::Node& n, const char* what) {
  if (!n.IsSequence() || n.size() != 2) throw std::runtime_error(Cat(what, " wants [x, y]"));
  return {n[0].as<float>(), n[1].as<float>()};
}

// The setting is read while parsing, so changing scenario_timeout later does not reach steps that
// are already parsed.
double Timeout(const YAML::Node& n) {
  return n && n["timeout"] ? n["timeout"].as<double>() : Settings::Get().scenario_timeout;
}

// Reads one list item and throws at the first thing wrong; FromText adds the name and line.
// Shapes, ranges and key names are judged here, while whether an object, variable or block exists
// shows only when the step runs.
Step Parse(const YAML::Node& item) {
  Step s;
  // yaml-cpp counts lines from 0, editors from 1.
  s.line = item.Mark().line + 1;
  if (item.IsScalar() && item.Scalar() == "quit") {
    s.kind = Step::Kind::Quit;
    s.what = "quit";
    return s;
  }
  if (!item.IsMap() || item.size() != 1) throw std::runtime_error("each step is one key with its value (or quit)");
  std::string key = item.begin()->first.as<std::string>();
  YAML::Node v = item.begin()->second;
  s.line = item.begin()->first.Mark().line + 1;
  auto scalar = [&v, &key]() {
    if (!v.IsScalar()) throw std::runtime_error(Cat(key, " wants a single value"));
    return v.Scalar();
  };
  if (key == "wait") {
    s.kind = Step::Kind::Wait;
    s.seconds = v.as<double>();
    // Written as a negated >= so that NaN, which fails every such comparison, is refused as well.
    if (!(s.seconds >= 0)) throw std::runtime_error("wait wants seconds of 0 or more");
    s.what = Cat("wait ", s.seconds);
  } else if (key == "wait_frames") {
    s.kind = Step::Kind::WaitFrames;
    s.frames = v.as<int>();
    if (s.frames < 0) throw std::runtime_error("wait_frames wants 0 or more");
    s.what = Cat("wait_frames ", s.frames);
  } else if (key == "tap") {
    s.kind = Step::Kind::Tap;
    s.target = scalar();
    s.timeout = Settings::Get().scenario_timeout;
    s.what = Cat("tap ", s.target);
  } else if (key == "tap_text") {
    s.kind = Step::Kind::TapText;
    s.target = scalar();
    s.timeout = Settings::Get().scenario_timeout;
    s.what = Cat("tap_text \"", s.target, "\"");
  } else if (key == "swipe") {
    s.kind = Step::Kind::Swipe;
    if (v.IsMap() && v["on"] && v["by"]) {
      s.target = v["on"].as<std::string>();
      // In this form `to` holds an offset for now. Before() turns it into an end point once it
      // knows where the object is.
      s.to = Pair(v["by"], "by");
    } else if (v.IsMap() && v["from"] && v["to"]) {
      s.from = Pair(v["from"], "from");
      s.to = Pair(v["to"], "to");
    } else {
      throw std::runtime_error("swipe wants from: [x, y] and to: [x, y], or on: PATH and by: [dx, dy]");
    }
    // At least one move, because Before() divides by this number.
    s.frames = v["frames"] ? std::max(1, v["frames"].as<int>()) : 6;
    s.what = "swipe";
  } else if (key == "key") {
    s.kind = Step::Kind::Key;
    if (v.IsMap()) {
      // {name: RightArrow, hold: 1.5}: held down for that many game seconds.
      if (!v["name"]) throw std::runtime_error("key wants name: and, to hold it, hold: seconds");
      s.target = v["name"].as<std::string>();
      s.seconds = v["hold"] ? v["hold"].as<double>() : 0;
      if (!(s.seconds >= 0 && s.seconds <= 600)) throw std::runtime_error("key hold wants 0..600 seconds");
    } else {
      s.target = scalar();
    }
    s.key = KeyFromName(s.target);
    if (s.key == KeyCode::None) throw std::runtime_error(Cat("unknown key '", s.target, "'"));
    s.what = Cat("key ", s.target);
  } else if (key == "type") {
    s.kind = Step::Kind::Type;
    s.target = scalar();
    s.what = Cat("type \"", s.target, "\"");
  } else if (key == "set" || key == "expect") {
    s.kind = key == "set" ? Step::Kind::Set : Step::Kind::Expect;
    const char* valueKey = key == "set" ? "value" : "equals";
    if (!v.IsMap() || !v["variable"] || !v[valueKey])
      throw std::runtime_error(Cat(key, " wants variable: flowchart.name and ", valueKey, ": value"));
    std::string full = v["variable"].as<std::string>();
    if (!SplitVariable(full, &s.flowchart, &s.variable))
      throw std::runtime_error(Cat("variable '", full, "' is not flowchart.name"));
    s.value = v[valueKey].as<std::string>();
    s.timeout = Timeout(v);
    s.what = Cat(key, " ", full, key == "set" ? " = " : " == ", s.value);
  } else if (key == "run") {
    s.kind = Step::Kind::Run;
    std::string full = scalar();
    if (!SplitVariable(full, &s.flowchart, &s.variable))
      throw std::runtime_error(Cat("run wants flowchart.Block, not '", full, "'"));
    s.what = Cat("run ", full);
  } else if (key == "expect_log") {
    s.kind = Step::Kind::ExpectLog;
    if (v.IsMap()) {
      if (!v["text"]) throw std::runtime_error("expect_log wants text:");
      s.target = v["text"].as<std::string>();
      s.timeout = Timeout(v);
    } else {
      s.target = scalar();
      s.timeout = Settings::Get().scenario_timeout;
    }
    s.what = Cat("expect_log \"", s.target, "\"");
  } else if (key == "expect_text") {
    s.kind = Step::Kind::ExpectText;
    if (v.IsMap()) {
      if (!v["text"]) throw std::runtime_error("expect_text wants text:");
      s.target = v["text"].as<std::string>();
      s.timeout = Timeout(v);
      // Only texts under this object count (one row of a window).
      if (v["under"]) s.value = v["under"].as<std::string>();
    } else {
      s.target = scalar();
      s.timeout = Settings::Get().scenario_timeout;
    }
    s.what = s.value.empty() ? Cat("expect_text \"", s.target, "\"") : Cat("expect_text \"", s.target, "\" under ", s.value);
  } else if (key == "expect_active") {
    s.kind = Step::Kind::ExpectActive;
    if (v.IsMap()) {
      if (!v["path"]) throw std::runtime_error("expect_active wants path:");
      s.target = v["path"].as<std::string>();
      s.timeout = Timeout(v);
    } else {
      s.target = scalar();
      s.timeout = Settings::Get().scenario_timeout;
    }
    s.what = Cat("expect_active ", s.target);
  } else if (key == "expect_layout") {
    s.kind = Step::Kind::ExpectLayout;
    if (v.IsSequence()) {
      for (const YAML::Node& n : v) {
        if (!n.IsScalar()) throw std::runtime_error("expect_layout wants a path or a list of paths");
        s.roots.push_back(n.as<std::string>());
      }
      if (s.roots.empty()) throw std::runtime_error("expect_layout wants a path or a list of paths");
    } else {
      s.roots.push_back(scalar());
    }
    s.target = Join(s.roots, ", ");
    s.what = Cat("expect_layout ", s.target);
  } else if (key == "screenshot") {
    s.kind = Step::Kind::Screenshot;
    s.target = scalar();
    s.what = Cat("screenshot ", s.target);
  } else if (key == "resize") {
    s.kind = Step::Kind::Resize;
    Vector2 size = Pair(v, "resize");
    // Fractions are dropped before the range test: 100.7 becomes 100 and passes, 99.9 becomes 99
    // and is refused.
    s.width = static_cast<int>(size.x);
    s.height = static_cast<int>(size.y);
    if (s.width < 100 || s.height < 100 || s.width > 8192 || s.height > 8192)
      throw std::runtime_error("resize wants a size between 100 and 8192 pixels");
    s.what = Cat("resize ", s.width, "x", s.height);
  } else if (key == "clock") {
    s.kind = Step::Kind::Clock;
    // The size test keeps advance and advance_days from being given together, where one of them
    // would be ignored.
    if (v.IsMap() && v.size() == 1 && v["advance"]) {
      s.advance = v["advance"].as<int64_t>();
      s.what = Cat("clock advance ", s.advance);
    } else if (v.IsMap() && v.size() == 1 && v["advance_days"]) {
      // Days are turned into seconds, so 2 becomes 172800; the step's description divides back.
      s.advance = v["advance_days"].as<int64_t>() * 86400;
      s.what = Cat("clock advance_days ", s.advance / 86400);
    } else if (v.IsScalar()) {
      s.target = v.Scalar();
      std::string err;
      // Parsed here just to find errors early. The text itself is kept and handed to
      // Time::PinClock when the step runs.
      if (!ParseClockReading(s.target, &err)) throw std::runtime_error(Cat("clock: ", err));
      s.what = Cat("clock ", s.target);
    } else {
      throw std::runtime_error("clock wants a date-time like 2026-03-10T22:30:00+08:00, {advance: SECONDS} or {advance_days: N}");
    }
  } else {
    throw std::runtime_error(Cat("unknown step '", key, "'"));
  }
  return s;
}

// An object counts as inside itself. A null on either side gives false.
bool Inside(const GameObject* o, const GameObject* ancestor) {
  for (; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

// A widget answers with the centre of its screen rectangle. Other objects are projected through
// the main camera, from the collider's centre if they have one, since that is where the touchable
// shape lies. Without a main camera such an object has no point.
std::optional<Vector2> ScreenPointOf(GameObject* o) {
  if (auto* r = o->GetComponent<RectTransform>()) return r->ScreenRect().center();
  Camera* cam = Camera::main();
  if (!cam) return std::nullopt;
  Vector3 w = o->transform.position();
  if (auto* c = o->GetComponent<Collider2D>()) w = Vector3(c->center().x, c->center().y, w.z);
  Vector3 s = cam->WorldToScreenPoint(w);
  return Vector2(s.x, s.y);
}

// The far edges are outside: on a screen 1280 wide, x = 1279.5 is on it and 1280 is not.
bool OnScreen(Vector2 p) {
  return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(Screen::width()) && p.y < static_cast<float>(Screen::height());
}

// Collects depth first, parents before children, and an inactive object cuts off its whole
// subtree. The full text has to match: "Play" does not find "Play again". Only the object's side
// is trimmed here, so the caller passes `want` already trimmed. Fully transparent texts are
// skipped.
void CollectTexts(GameObject* o, const std::string& want, std::vector<GameObject*>& out) {
  if (!o->activeSelf() || o->destroyed()) return;
  if (auto* t = o->GetComponent<Text>(); t && t->enabled() && t->drawColor().a > 0 && Trim(t->text) == want)
    out.push_back(o);
  if (auto* t = o->GetComponent<TextMesh>(); t && t->enabled() && t->color.a > 0 && Trim(t->text) == want)
    out.push_back(o);
  for (int i = 0; i < o->childCount(); ++i) CollectTexts(o->child(i), want, out);
}

}  // namespace

struct ScenarioRunner::Impl {
  std::string name;
  std::vector<Step> steps;
  size_t index = 0;
  int phase = 0;
  bool started = false;
  double t0 = 0;
  int frames = 0;
  Vector2 point{};
  GameObject* receiver = nullptr;  // what the tap aims at (compared, never followed
  std::string receiverPath;        // once the press is out: it may be gone)
  bool aimed = false;              // the last frame found a place to tap
  std::string failure;
  bool failed = false, finished = false;
  // Not reset by Next(): it carries over from one expect_log to the next, so that they match lines
  // in order.
  int logFrom = 0;
  LogCapture log;
  ScenarioHost host;
  ScenarioVariables vars;

  // Valid only while index is below steps.size(). After the last step it is not, which is why
  // Before() and After() test finished first.
  Step& cur() { return steps[index]; }
  // Clears what belongs to one step. t0 is left alone, because clearing started makes the next
  // Before() take a new one.
  void Next() {
    ++index;
    phase = 0;
    started = false;
    frames = 0;
    aimed = false;
    receiver = nullptr;
    if (index >= steps.size()) finished = true;
  }
  // Reads cur(), so it has to be called while the failing step is still current. A message looks
  // like "intro.yaml:12: tap Menu failed: no such object".
  void Fail(const std::string& why) {
    failed = finished = true;
    failure = Cat(name, ":", cur().line, ": ", cur().what, " failed: ", why);
    Log::Error(failure);
  }
  // A timeout of 5 runs out after more than 5 game seconds or more than 5 * 600 + 600 = 3600
  // frames, whichever comes first. The 1e-6 absorbs rounding in the clock.
  bool TimedOut(double timeout) const {
    // Game seconds, with a cap on frames in case the game clock stands still.
    return Time::time() - t0 > timeout + 1e-6 || frames > static_cast<int>(timeout * 600) + 600;
  }

  // Where a tap on the step's target lands and what takes it, or why it
  // cannot land yet (empty `why` means it can).
  struct Aim {
    Vector2 point{};
    GameObject* receiver = nullptr;
    std::string why;
  };
  // Works the tap out anew on each call, so objects that appear, move or get covered while waiting
  // are noticed. The early returns use the comma operator to set the reason and return aim in one
  // go; receiver stays null in all of them.
  Aim Resolve(const Step& s) {
    Aim aim;
    Engine* e = Engine::Current();
    // Widgets are where the next UI pass will put them, even before the first one.
    if (UiSystem* ui = UiSystem::Current()) ui->Layout();
    GameObject* target = nullptr;
    if (s.kind == Step::Kind::Tap) {
      target = e ? e->scene().Find(s.target) : nullptr;
      if (!target) return aim.why = "no such object", aim;
      if (!target->activeInHierarchy()) return aim.why = "the object is not active", aim;
    } else {
      std::vector<GameObject*> found;
      if (e)
        for (GameObject* r : e->scene().roots()) CollectTexts(r, std::string(Trim(s.target)), found);
      // Goes through the matches from the last to the first, so of several on-screen texts the
      // latest in the scene wins. Matches off screen are passed over.
      for (auto it = found.rbegin(); it != found.rend() && !target; ++it)
        if (auto p = ScreenPointOf(*it); p && OnScreen(*p)) target = *it;
      if (!target) return aim.why = found.empty() ? "no visible text says that" : "the text is off screen", aim;
    }
    if (auto* r = target->GetComponent<RectTransform>()) {
      if (r->ScreenRect().empty()) return aim.why = "the object is not laid out (it has no size)", aim;
    }
    auto p = ScreenPointOf(target);
    if (!p || !OnScreen(*p)) return aim.why = "the object is not on screen", aim;
    aim.point = *p;
    UiSystem* ui = UiSystem::Current();
    // Asks the UI what would take a press at this point instead of assuming the target does. This
    // is how a window lying over the target is noticed.
    GameObject* receiver = ui ? ui->PressReceiverAt(aim.point) : nullptr;
    if (!receiver)
      return aim.why = Cat("nothing at its centre takes taps (", ToString(aim.point.x), ", ", ToString(aim.point.y), ")"), aim;
    // A text is tapped through the widget that shows it; a path may also
    // name a part inside the widget that takes the tap.
    bool hits = Inside(target, receiver) || (s.kind == Step::Kind::Tap && Inside(receiver, target));
    if (!hits) return aim.why = Cat("it is covered by ", receiver->path()), aim;
    aim.receiver = receiver;
    return aim;
  }

  // The acting half of a step. The first call for a step starts its clock, and that is all that
  // happens here for waits, expectations and screenshots. For gestures, phase records how far the
  // finger or key has got between frames.
  void Before() {
    if (finished) return;
    Step& s = cur();
    if (!started) {
      started = true;
      t0 = Time::time();
      frames = 0;
    }
    switch (s.kind) {
      case Step::Kind::Tap:
      case Step::Kind::TapText:
        if (phase == 0) {
          // The finger goes down once the target can take it and has stayed
          // where it is for a frame: a menu that has just appeared may still
          // be placing its choices.
          Aim aim = Resolve(s);
          // Needs two looks in a row with the same receiver and point. aimed, receiver and point
          // still hold the last frame's answer here, so they may be overwritten only after this
          // line.
          bool settled = aim.why.empty() && aimed && aim.receiver == receiver && aim.point == point;
          aimed = aim.why.empty();
          point = aim.point;
          receiver = aim.receiver;
          // Like a player, wait out the moment a menu that just opened ignores taps.
          if (Button* b = settled ? receiver->GetComponent<Button>() : nullptr; b && b->guarded()) settled = false;
          if (!settled) {
            if (TimedOut(s.timeout)) Fail(aimed ? "it kept moving: no two frames put it in one place" : aim.why);
            return;
          }
          receiverPath = receiver->path();
          Input::QueuePointerDown(point, kFinger);
          // After() moves phase 1 to 2 once the press has arrived, and the finger lifts in the
          // following Before(). The quickest tap so takes three frames: one to aim, one to confirm
          // and press, one to release.
          phase = 1;
        } else if (phase == 2) {
          Input::QueuePointerUp(point, kFinger);
          phase = 3;
        }
        break;
      case Step::Kind::Swipe: {
        Vector2 size(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
        if (phase == 0 && !s.target.empty()) {
          // From the object's centre, by a share of the screen.
          Engine* e = Engine::Current();
          GameObject* o = e ? e->scene().Find(s.target) : nullptr;
          auto p = o && o->activeInHierarchy() ? ScreenPointOf(o) : std::nullopt;
          if (!p) {
            Fail("no such object on screen");
            return;
          }
          // Turns the object's centre into a share of the screen, the unit the from/to form uses
          // already. On 1280x720 a centre at (320, 180) gives from (0.25, 0.25), and by [0.5, 0]
          // then ends at (0.75, 0.25), which is pixel (960, 180).
          s.from = {p->x / size.x, p->y / size.y};
          s.to = s.from + s.to;
          s.target.clear();
        }
        Vector2 a(s.from.x * size.x, s.from.y * size.y), b(s.to.x * size.x, s.to.y * size.y);
        // With 6 frames, phase 0 presses, phases 1 to 6 move by sixths with the last one landing
        // on b, and phase 7 lifts. That leaves phase at 8, which After() takes as the end.
        if (phase == 0) Input::QueuePointerDown(a, kFinger);
        else if (phase <= s.frames) Input::QueuePointerMove(Vector2::Lerp(a, b, static_cast<float>(phase) / static_cast<float>(s.frames)), kFinger);
        else Input::QueuePointerUp(b, kFinger);
        ++phase;
        break;
      }
      case Step::Kind::Key:
        if (phase == 0) {
          Input::QueueKey(s.key, true);
          phase = 1;
        } else if (phase == 1 && Time::time() - t0 >= s.seconds - 1e-6) {
          Input::QueueKey(s.key, false);
          phase = 2;
        }
        break;
      case Step::Kind::Type:
        if (phase == 0) Input::QueueText(s.target);
        phase = 1;
        break;
      case Step::Kind::Set: {
        // The message for a host that gave no callback. A callback that is there gets err to put
        // its own reason in.
        std::string err = "this build has no story runtime to reach it";
        if (!vars.set || !vars.set(s.flowchart, s.variable, s.value, &err)) {
          Fail(err);
          return;
        }
        break;
      }
      case Step::Kind::Run: {
        std::string err = "this build has no story runtime to reach it";
        if (!vars.run || !vars.run(s.flowchart, s.variable, &err)) {
          Fail(err);
          return;
        }
        break;
      }
      case Step::Kind::Clock:
        if (!s.target.empty()) {
          Time::PinClock(s.target);
        } else {
          // Moving an unpinned clock pins it where it stands first.
          if (!Time::UnixTimePinned()) Time::SetUnixTime(Time::UnixTime());
          Time::AdvanceUnixTime(s.advance);
        }
        break;
      case Step::Kind::Resize:
        if (host.resize) host.resize(s.width, s.height);
        else Screen::Set(s.width, s.height);
        break;
      case Step::Kind::Quit:
        // Set without Next(), so steps after quit do not run and After() returns at once.
        finished = true;
        break;
      default:
        break;
    }
  }

  // The judging half of a step. It relies on Before() having set t0 for this step. It moves on by
  // one step at most, so every step except quit takes at least one frame, even "wait: 0".
  void After() {
    if (finished) return;
    Step& s = cur();
    ++frames;
    switch (s.kind) {
      case Step::Kind::Wait:
        // Reaching the frame cap ends the wait normally, not as a failure: "wait: 0.5" is over
        // after 0.5 game seconds or more than 900 frames.
        if (Time::time() - t0 >= s.seconds - 1e-6 || frames > static_cast<int>(s.seconds * 600) + 600) Next();
        break;
      case Step::Kind::WaitFrames:
        // This frame is already counted, so 0 and 1 both last one frame.
        if (frames >= s.frames) Next();
        break;
      case Step::Kind::Tap:
      case Step::Kind::TapText:
        if (phase == 1) {
          UiSystem* ui = UiSystem::Current();
          GameObject* got = ui ? ui->selected() : receiver;
          // Resolve() only predicted who takes the press; this checks who got it, as the scene may
          // have changed in between. The message uses the saved path because receiver may be gone
          // by now.
          if (got != receiver) {
            Fail(Cat("the press went to ", got ? got->path() : std::string("nothing"), ", not ", receiverPath));
            return;
          }
          phase = 2;
        } else if (phase == 3) {
          Next();
        }
        break;
      case Step::Kind::Swipe:
        if (phase > s.frames + 1) Next();
        break;
      case Step::Kind::Key:
        if (phase >= 2) Next();
        break;
      case Step::Kind::Type:
      case Step::Kind::Set:
      case Step::Kind::Run:
      case Step::Kind::Resize:
      case Step::Kind::Clock:
        Next();
        break;
      case Step::Kind::Expect: {
        std::string err = "this build has no story runtime to reach it";
        std::optional<std::string> got;
        // A variable that cannot be read fails the step at once. Only one that reads but differs
        // is waited for until the timeout.
        if (vars.get) got = vars.get(s.flowchart, s.variable, &err);
        if (!got) {
          Fail(err);
          return;
        }
        if (SameValue(*got, s.value)) Next();
        else if (TimedOut(s.timeout)) Fail(Cat("it is ", *got, " after ", ToString(s.timeout), " s"));
        break;
      }
      case Step::Kind::ExpectLog: {
        // After a match at 4 the next search starts at 5, so one line cannot satisfy two steps. A
        // line logged before this step began still counts if it comes after the last match.
        int at = log.Find(s.target, logFrom);
        if (at >= 0) {
          logFrom = at + 1;
          Next();
        } else if (TimedOut(s.timeout)) {
          Fail(Cat("no such log line within ", ToString(s.timeout), " s"));
        }
        break;
      }
      case Step::Kind::ExpectText: {
        std::vector<GameObject*> found;
        if (Engine* e = Engine::Current()) {
          if (!s.value.empty()) {
            // An `under` object that does not exist yet just leaves the list empty, so it is
            // waited for like a missing text.
            if (GameObject* under = e->scene().Find(s.value)) CollectTexts(under, std::string(Trim(s.target)), found);
          } else {
            for (GameObject* r : e->scene().roots()) CollectTexts(r, std::string(Trim(s.target)), found);
          }
        }
        bool seen = false;
        for (GameObject* o : found)
          if (auto p = ScreenPointOf(o); p && OnScreen(*p)) seen = true;
        if (seen) Next();
        else if (TimedOut(s.timeout)) Fail(Cat("no visible text says that within ", ToString(s.timeout), " s"));
        break;
      }
      case Step::Kind::ExpectActive: {
        Engine* e = Engine::Current();
        // Looked up again each frame, so an object created while the step waits is found.
        GameObject* o = e ? e->scene().Find(s.target) : nullptr;
        if (o && o->activeInHierarchy()) Next();
        else if (TimedOut(s.timeout)) Fail(Cat(o ? "it is not active" : "there is no such object", " after ", ToString(s.timeout), " s"));
        break;
      }
      // Judged once, without a timeout: a missing object, a missing renderer or a layout problem
      // fails at once. A scenario should wait for a window, for instance with expect_active,
      // before checking it.
      case Step::Kind::ExpectLayout: {
        Engine* e = Engine::Current();
        Renderer* r = Renderer::Current();
        std::vector<GameObject*> roots;
        for (const std::string& path : s.roots) {
          GameObject* o = e ? e->scene().Find(path) : nullptr;
          if (!o) {
            Fail(Cat("there is no such object as ", path));
            return;
          }
          roots.push_back(o);
        }
        if (!r) {
          Fail("there is no renderer to measure with");
          return;
        }
        // Brings the rectangles up to date, so that what is measured fits the current screen size
        // and contents.
        if (UiSystem* ui = UiSystem::Current()) ui->Layout();
        auto problems = LayoutCheck::Problems(roots, *r);
        if (problems.empty()) {
          Next();
          return;
        }
        std::string all = Cat("at ", Screen::width(), "x", Screen::height(), ":");
        // Lists the first six problems, one per line, and leaves out the rest.
        for (size_t i = 0; i < problems.size() && i < 6; ++i) all += "\n  " + problems[i];
        Fail(all);
        return;
      }
      case Step::Kind::Screenshot: {
        std::string err = "this run cannot take screenshots";
        if (!host.screenshot || !host.screenshot(s.target, &err)) {
          Fail(err);
          return;
        }
        Next();
        break;
      }
      case Step::Kind::Quit:
        finished = true;
        break;
    }
  }
};

ScenarioRunner::ScenarioRunner(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here, where Impl is a complete type, because unique_ptr needs that to delete it.
ScenarioRunner::~ScenarioRunner() = default;
ScenarioRunner::ScenarioRunner(ScenarioRunner&&) noexcept = default;

// Returns a runner only if every step parses; otherwise it returns null and writes the reason to
// *error, which must not be null. An empty text is not a list and is refused, while "[]" is
// accepted.
std::unique_ptr<ScenarioRunner> ScenarioRunner::FromText(const std::string& text, const std::string& name,
                                                         std::string* error) {
  auto impl = std::make_unique<Impl>();
  impl->name = name;
  YAML::Node root;
  try {
    root = YAML::Load(text);
  } catch (const YAML::Exception& e) {
    *error = Cat(name, ":", e.mark.line + 1, ": ", e.msg);
    return nullptr;
  }
  if (!root.IsSequence()) {
    *error = Cat(name, ":1: a scenario is a list of steps");
    return nullptr;
  }
  for (const YAML::Node& item : root) {
    // YAML exceptions have their own handler ahead of the general one because their what() adds a
    // position of its own. msg is the bare reason, and the name and line are put in front of it
    // here.
    try {
      impl->steps.push_back(Parse(item));
    } catch (const YAML::Exception& e) {
      *error = Cat(name, ":", item.Mark().line + 1, ": ", e.msg);
      return nullptr;
    } catch (const std::exception& e) {
      *error = Cat(name, ":", item.Mark().line + 1, ": ", e.what());
      return nullptr;
    }
  }
  // Without steps cur() would have nothing to return, so such a run starts out finished.
  impl->finished = impl->steps.empty();
  return std::unique_ptr<ScenarioRunner>(new ScenarioRunner(std::move(impl)));
}

std::unique_ptr<ScenarioRunner> ScenarioRunner::Load(const std::string& path, std::string* error) {
  std::string err;
  auto text = ReadWholeFileCapped(path, kMaxScenarioBytes, &err);
  if (!text) {
    *error = Cat(path, ": cannot be read (", err, ")");
    return nullptr;
  }
  return FromText(*text, path, error);
}

// Accepts a bare file name and places it in the screenshots folder: "a.png" passes, "a/b.png" and
// ".." do not. It only builds the path and does not create the folder.
std::optional<std::filesystem::path> ScreenshotPath(const std::filesystem::path& dataDir, const std::string& name,
                                                    std::string* error) {
  // The length 3 is needed to get the NUL character into the set, since a plain C string would end
  // before it.
  if (name.empty() || name == "." || name == ".." || name.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos) {
    *error = Cat("screenshot name '", name, "' is not a file name");
    return std::nullopt;
  }
  return dataDir / "screenshots" / name;
}

// Call both setters before the first frame. Without the matching callbacks, screenshot, set, run
// and expect steps fail, while resize falls back to Screen::Set.
void ScenarioRunner::SetHost(ScenarioHost host) { impl_->host = std::move(host); }
void ScenarioRunner::SetVariables(ScenarioVariables vars) { impl_->vars = std::move(vars); }
void ScenarioRunner::BeforeFrame() { impl_->Before(); }
void ScenarioRunner::AfterFrame() { impl_->After(); }
bool ScenarioRunner::done() const { return impl_->finished; }
// The game seconds left in the current wait: a wait of 10 begun at time 3 gives 6 at time 7. Other
// steps, and a wait not yet started, give 0. finished is tested first because steps[index] may not
// exist after the end.
double ScenarioRunner::quietFor() const {
  const Impl& i = *impl_;
  if (i.finished || !i.started || i.steps[i.index].kind != Step::Kind::Wait) return 0;
  return std::max(0.0, i.steps[i.index].seconds - (Time::time() - i.t0));
}
bool ScenarioRunner::failed() const { return impl_->failed; }
const std::string& ScenarioRunner::failure() const { return impl_->failure; }

}  // namespace pouty
