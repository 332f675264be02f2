// Sleeping between frames: when the engine's next timed work is due, how
// long a quiet window may wait, and a loop on a manual clock that sleeps as
// the window does yet runs every timer, delayed call and input on time.
#include "platform/engine/frame_pacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/time.h"

namespace pouty {
namespace {

constexpr double kNone = std::numeric_limits<double>::infinity();

struct Timers : Component {
  std::vector<double> resumedAt;  // engine time when each wait ended
  Routine After(double s, bool realtime) {
    if (realtime) co_await Wait::SecondsRealtime(s);
    else co_await Wait::Seconds(s);
    resumedAt.push_back(Time::time());
  }
  Routine EveryFrame() {
    for (;;) co_await Wait::Frame();
  }
};

TEST(NextDueIn, IsTheEarliestTimedWaitOrDelayedCall) {
  struct Case {
    const char* name;
    float timeScale;
    double steppedFirst;  // real seconds stepped after the work was set up
    std::function<void(Timers*, GameObject*)> setUp;
    double expected;
  };
  const std::vector<Case> cases = {
      {"nothing timed", 1, 0, [](Timers*, GameObject*) {}, kNone},
      {"a frame wait is not timed", 1, 0, [](Timers* t, GameObject*) { t->StartRoutine(t->EveryFrame()); }, kNone},
      {"seconds", 1, 0, [](Timers* t, GameObject*) { t->StartRoutine(t->After(0.5, false)); }, 0.5},
      {"seconds, part stepped", 1, 0.08, [](Timers* t, GameObject*) { t->StartRoutine(t->After(0.5, false)); }, 0.42},
      {"seconds at half speed", 0.5f, 0, [](Timers* t, GameObject*) { t->StartRoutine(t->After(0.5, false)); }, 1.0},
      {"real seconds ignore the scale", 0.5f, 0, [](Timers* t, GameObject*) { t->StartRoutine(t->After(0.5, true)); }, 0.5},
      {"scaled time stands still", 0, 0, [](Timers* t, GameObject*) { t->StartRoutine(t->After(0.5, false)); }, kNone},
      {"delayed call", 1, 0,
       [](Timers* t, GameObject*) {
         t->Handle("Ping", [] {});
         t->Invoke("Ping", 0.25f);
       },
       0.25},
      {"earliest of several", 1, 0,
       [](Timers* t, GameObject*) {
         t->StartRoutine(t->After(0.9, false));
         t->StartRoutine(t->After(0.4, true));
         t->Handle("Ping", [] {});
         t->Invoke("Ping", 0.6f);
       },
       0.4},
      {"a frame asked for", 0.5f, 0, [](Timers*, GameObject*) { Engine::Current()->WakeAt(0.2); }, 0.4},
      {"a frame asked for and reached", 1, 0.06, [](Timers*, GameObject*) { Engine::Current()->WakeAt(0.05); }, kNone},
      {"a stopped routine is not waited for", 1, 0,
       [](Timers* t, GameObject* other) {
         t->StartRoutine(t->After(1.0, false));
         auto* o = other->AddComponent<Timers>();
         o->StartRoutine(o->After(0.1, false));
         other->SetActive(false);
       },
       1.0},
  };
  for (const Case& c : cases) {
    Engine engine;
    engine.time().timeScale = c.timeScale;
    auto* t = engine.scene().Create("Timers")->AddComponent<Timers>();
    c.setUp(t, engine.scene().Create("Other"));
    if (c.steppedFirst > 0) engine.Step(c.steppedFirst);
    if (std::isinf(c.expected)) EXPECT_TRUE(std::isinf(engine.NextDueIn())) << c.name;
    else EXPECT_NEAR(engine.NextDueIn(), c.expected, 1e-6) << c.name;
  }
}

TEST(FramePacer, QuietFramesWaitLongerButNeverPastTimedWork) {
  struct Case {
    const char* name;
    bool inputRecently, changed, framesWanted;
    double dueIn, expected;  // seconds after the frame's start
  };
  const double full = 1.0 / 60, idle = 0.05;
  const std::vector<Case> cases = {
      {"quiet", false, false, false, kNone, idle},
      {"quiet, timed work sooner", false, false, false, 0.03, 0.03},
      {"quiet, timed work sooner than a frame", false, false, false, 0.001, full},
      {"quiet, timed work later", false, false, false, 0.4, idle},
      {"input within the last second", true, false, false, kNone, full},
      {"the frame changed the screen", false, true, false, kNone, full},
      {"frames wanted", false, false, true, kNone, full},
  };
  for (const Case& c : cases) {
    FramePacer p;
    p.period = full;
    p.idlePeriod = idle;
    p.FrameDone(10.0, true, false);
    p.FrameDone(c.inputRecently ? 10.5 : 11.5, false, c.changed);
    const double start = c.inputRecently ? 10.5 : 11.5;
    EXPECT_NEAR(p.WaitSeconds(start + 0.005, c.dueIn, c.framesWanted), c.expected - 0.005, 1e-9) << c.name;
    EXPECT_EQ(p.WaitSeconds(start + 1, c.dueIn, c.framesWanted), 0) << c.name << ": overdue";
  }
}

// The window's loop on a manual clock: it sleeps what the pacer says (an
// event ends a sleep early), steps the engine by the real time between
// frame starts, and presents only when something moved.
struct Loop {
  Engine engine;
  FramePacer pacer;
  double now = 0, last = 0;
  int frames = 0;
  std::vector<double> starts;
  std::vector<double> eventsAt;  // real times input arrives
  std::function<bool()> changedScreen = [] { return false; };

  void RunUntil(double end) {
    while (now < end) {
      const double start = now;
      bool input = false;
      while (!eventsAt.empty() && eventsAt.front() <= now) {
        eventsAt.erase(eventsAt.begin());
        input = true;
      }
      engine.Step(start - last);
      last = start;
      ++frames;
      starts.push_back(start);
      pacer.FrameDone(start, input, changedScreen());
      double wait = pacer.WaitSeconds(now, engine.NextDueIn());
      if (!eventsAt.empty() && eventsAt.front() < now + wait) wait = std::max(0.0, eventsAt.front() - now);
      now += wait;
    }
  }
};

TEST(FramePacer, AQuietLoopRunsTimersOnTimeAndWakesForInput) {
  Loop loop;
  loop.engine.time().maxDeltaTime = 0.1;
  auto* t = loop.engine.scene().Create("Timers")->AddComponent<Timers>();
  loop.RunUntil(2.0);  // long past the last input: quiet
  const int quietFrames = loop.frames;
  // Two seconds at the idle rate, not sixty frames a second.
  EXPECT_LE(quietFrames, 2 * 20 + 2);
  t->StartRoutine(t->After(0.33, false));
  t->StartRoutine(t->After(0.71, true));
  double calledAt = -1;
  t->Handle("Ping", [&calledAt] { calledAt = Time::time(); });
  t->Invoke("Ping", 0.52f);
  const double setAt = loop.engine.time().time;
  loop.eventsAt = {2.9};
  loop.RunUntil(3.0);
  ASSERT_EQ(t->resumedAt.size(), 2u);
  // Each ran on the first frame at or after it was due, within a full
  // frame, although a quiet frame is three times as long.
  const std::vector<std::pair<double, double>> ranAndDue = {
      {t->resumedAt[0], 0.33}, {calledAt, 0.52}, {t->resumedAt[1], 0.71}};
  for (auto [ran, due] : ranAndDue) {
    EXPECT_GE(ran - setAt, due - 1e-6) << due;
    EXPECT_LE(ran - setAt, due + loop.pacer.period + 1e-6) << due;
  }
  // The input at 2.9 s was stepped at once, and the frames after it come at
  // the full rate.
  auto at = std::find_if(loop.starts.begin(), loop.starts.end(), [](double s) { return std::fabs(s - 2.9) < 1e-9; });
  ASSERT_NE(at, loop.starts.end());
  const int before = loop.frames;
  loop.RunUntil(3.5);
  EXPECT_GE(loop.frames - before, 29);
}

TEST(FramePacer, ChangesCloseTogetherRunAtTheFullRateAndSparseOnesDoNot) {
  struct Case {
    const char* name;
    double every;  // seconds between changes of what is on screen (0: every frame)
    int minFrames, maxFrames;  // frames stepped in one second of it
  };
  const std::vector<Case> cases = {
      {"every frame (a tween)", 0, 59, 61},
      {"a mouth talking, 11 shapes a second", 0.09, 55, 61},
      {"a breath's pixel now and then", 0.3, 20, 30},
  };
  for (const Case& c : cases) {
    Loop loop;
    loop.RunUntil(2.0);
    double next = 2.0;
    loop.changedScreen = [&] {
      if (c.every == 0) return true;
      if (loop.now + 1e-9 < next) return false;
      while (next <= loop.now + 1e-9) next += c.every;
      return true;
    };
    const int before = loop.frames;
    loop.RunUntil(3.0);
    EXPECT_GE(loop.frames - before, c.minFrames) << c.name;
    EXPECT_LE(loop.frames - before, c.maxFrames) << c.name;
  }
}

}  // namespace
}  // namespace pouty
