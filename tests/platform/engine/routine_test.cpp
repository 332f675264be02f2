// Routines, waits, delayed calls and the frame clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/completion.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"

namespace pouty {
namespace {

using V = std::vector<std::string>;

// The trace is compared whole in most checks below, so it proves the order of events and not just
// that they happened.
struct Host : Component {
  std::vector<std::string> trace;
};

// The members initialise in the order they stand: the engine must exist before the scene can
// create the object, and the object before it can take the component.
class Routines : public ::testing::Test {
 protected:
  Engine engine;
  GameObject* go = engine.scene().Create("Host");
  Host* host = go->AddComponent<Host>();
};

// The name is taken by value so that the coroutine frame owns its own copy; a reference to the
// caller's temporary would dangle after the first suspension. Both waits end within a single Step:
// the frame wait resumes first, then the end-of-frame wait of the same frame.
Routine Steps(Host* h, std::string name) {
  h->trace.push_back(name + ".begin");
  co_await Wait::Frame();
  h->trace.push_back(name + ".frame");
  co_await Wait::EndOfFrame();
  h->trace.push_back(name + ".end");
}

TEST_F(Routines, StartRunsToTheFirstWaitBeforeReturning) {
  struct Starter : Component {
    std::vector<std::string> trace;
    Routine R() {
      trace.push_back("routine");
      co_await Wait::Frame();
      trace.push_back("after wait");
    }
    void Start() override {
      trace.push_back("start");
      // The body runs synchronously up to its first co_await, which is why "routine" lands between
      // the two entries pushed here.
      StartRoutine(R());
      trace.push_back("start returns");
    }
  };
  auto* s = engine.scene().Create("S")->AddComponent<Starter>();
  engine.Step(0.01);
  // The routine began its frame wait during this Step, and that wait must not be satisfied by the
  // frame in which it began.
  EXPECT_EQ(s->trace, (V{"start", "routine", "start returns"}));
  engine.Step(0.01);
  EXPECT_EQ(s->trace.back(), "after wait");
}

TEST_F(Routines, SameWaitResumesInTheOrderWaitingBegan) {
  host->StartRoutine(Steps(host, "a"));
  host->StartRoutine(Steps(host, "b"));
  engine.Step(0.01);
  // The phases do not interleave per routine: both frame waits resume, in starting order, before
  // either end-of-frame wait does.
  EXPECT_EQ(host->trace, (V{"a.begin", "b.begin", "a.frame", "b.frame", "a.end", "b.end"}));
}

TEST_F(Routines, EachKindOfWait) {
  bool flag = false;
  double resumedAt = -1;
  int fixedSteps = 0;
  // The lambda is a named local because a coroutine made from a capturing lambda reads its
  // captures through the closure object. A temporary closure would be gone by the time the routine
  // resumes.
  auto seconds = [&]() -> Routine {
    co_await Wait::Seconds(0.5);
    resumedAt = Time::time();
  };
  auto until = [&]() -> Routine {
    co_await Wait::Until([&] { return flag; });
    host->trace.push_back("until");
  };
  auto fixed = [&]() -> Routine {
    // This routine never finishes by itself, so the count keeps growing with every fixed step the
    // engine runs.
    for (;;) {
      co_await Wait::FixedStep();
      ++fixedSteps;
    }
  };
  auto zero = [&]() -> Routine {
    co_await Wait::Seconds(0);
    host->trace.push_back("zero");
  };
  auto nested = [&]() -> Routine {
    co_await Steps(host, "inner");
    host->trace.push_back("outer");
  };
  host->StartRoutine(seconds());
  host->StartRoutine(until());
  host->StartRoutine(fixed());
  host->StartRoutine(zero());
  EXPECT_TRUE(host->trace.empty());  // zero seconds still waits a frame
  engine.Step(0.1);
  EXPECT_EQ(host->trace, (V{"zero"}));
  // One frame of 0.1 s holds five fixed steps of 0.02 s, and the wait is renewed between them, so
  // each step resumes the routine once.
  EXPECT_EQ(fixedSteps, 5);
  flag = true;
  engine.Step(0.1);
  EXPECT_EQ(host->trace.back(), "until");
  // Two steps of 0.1 s have already run, so three more bring game time to 0.5 s, the frame in
  // which the half-second wait is over.
  engine.RunFrames(3, 0.1);
  EXPECT_NEAR(resumedAt, 0.5, 1e-9);

  host->trace.clear();
  host->StartRoutine(nested());
  engine.Step(0.01);
  // The outer routine continues only after the inner one has run to its end, yet in the same Step:
  // "outer" follows "inner.end" without another frame.
  EXPECT_EQ(host->trace, (V{"inner.begin", "inner.frame", "inner.end", "outer"}));
}

TEST_F(Routines, SecondsFollowTheTimeScale) {
  double resumedUnscaled = -1, resumedRealtime = -1;
  Time::SetTimeScale(0.5f);
  auto scaled = [&]() -> Routine {
    co_await Wait::Seconds(1);
    resumedUnscaled = Time::unscaledTime();
  };
  auto real = [&]() -> Routine {
    co_await Wait::SecondsRealtime(1);
    resumedRealtime = Time::unscaledTime();
  };
  host->StartRoutine(scaled());
  host->StartRoutine(real());
  // At half speed one scaled second takes two unscaled ones, so 3 s covers both waits. With 0.05 s
  // frames the deadlines fall on frame boundaries, at frame 20 and frame 40, which allows the
  // tight tolerances.
  engine.RunSeconds(3, 0.05);
  EXPECT_NEAR(resumedUnscaled, 2.0, 1e-6);
  EXPECT_NEAR(resumedRealtime, 1.0, 1e-6);
}

// A local of this type inside a routine shows when the coroutine frame is destroyed, even if the
// body never runs on. The flag it points to must outlive the routine.
struct Sentinel {
  bool* destroyed;
  ~Sentinel() { *destroyed = true; }
};

TEST_F(Routines, DeactivationStopsRoutinesAndDestroysTheirLocals) {
  bool destroyed = false, resumed = false;
  auto r = [&]() -> Routine {
    Sentinel s{&destroyed};
    co_await Wait::Seconds(1);
    resumed = true;
  };
  host->StartRoutine(r());
  go->SetActive(false);
  // No Step has run since the deactivation, so the frame must have been destroyed inside SetActive
  // itself.
  EXPECT_TRUE(destroyed);
  go->SetActive(true);
  // Two seconds go well past the one-second wait, so a routine that reactivation had revived would
  // have set the flag by now.
  engine.RunSeconds(2);
  EXPECT_FALSE(resumed);
  EXPECT_EQ(engine.waitingRoutineCount(), 0u);
}

// The completions arrive as copies, yet setting the caller's object resumes this routine, so
// copies share one state.
Routine AwaitBoth(Host* h, Completion<int> first, Completion<int> second) {
  h->trace.push_back("wait");
  int a = co_await first;
  h->trace.push_back("first " + std::to_string(a));
  int b = co_await second;
  h->trace.push_back("second " + std::to_string(b));
  co_await Wait::Frame();
  h->trace.push_back("frame");
}

// A completion stands in for a callback: what follows the co_await runs inside
// the Set that reports it, before Set returns, and a result reported early
// lets the routine go straight on.
TEST_F(Routines, ACompletionResumesInsideTheCallerThatSetsIt) {
  Completion<int> first, second;
  // Setting the second result before anyone waits for it means the routine will not suspend at its
  // second co_await.
  second.Set(2);
  host->StartRoutine(AwaitBoth(host, first, second));
  EXPECT_EQ(host->trace, (V{"wait"}));
  // This one call carries the routine from the first co_await through the second, already
  // answered, to the frame wait. Both results are therefore traced before "after Set".
  first.Setter()(1);
  host->trace.push_back("after Set");
  first.Set(9);  // only the first result counts
  EXPECT_EQ(host->trace, (V{"wait", "first 1", "second 2", "after Set"}));
  engine.Step(0.02);
  EXPECT_EQ(host->trace.back(), "frame");
}

TEST_F(Routines, ACompletionSetAfterItsRoutineStoppedResumesNothing) {
  bool destroyed = false, resumed = false;
  Completion<bool> done;
  auto r = [&](Completion<bool> c) -> Routine {
    Sentinel s{&destroyed};
    co_await c;
    resumed = true;
  };
  host->StartRoutine(r(done));
  go->SetActive(false);
  EXPECT_TRUE(destroyed);
  // The coroutine frame is already destroyed here, so the completion must have let go of its
  // waiter; resuming a destroyed coroutine is undefined behaviour.
  done.Set(true);
  EXPECT_FALSE(resumed);
}

TEST_F(Routines, DisablingTheComponentKeepsItsRoutines) {
  bool resumed = false;
  auto r = [&]() -> Routine {
    co_await Wait::Frame();
    resumed = true;
  };
  host->StartRoutine(r());
  // Unlike deactivating the object, disabling the component leaves the pending wait in place, and
  // the next frame resumes it.
  host->SetEnabled(false);
  engine.Step(0.01);
  EXPECT_TRUE(resumed);
}

TEST_F(Routines, ARoutineMayDeactivateItsOwnObject) {
  bool destroyed = false, afterwards = false;
  auto r = [&]() -> Routine {
    Sentinel s{&destroyed};
    co_await Wait::Frame();
    // The routine is still executing inside its own frame, so that frame cannot be destroyed yet.
    // Destruction is put off to the next co_await, and the line after that wait is never reached.
    go->SetActive(false);
    EXPECT_FALSE(destroyed);  // its frame lives until it suspends
    co_await Wait::Frame();
    afterwards = true;
  };
  host->StartRoutine(r());
  engine.RunFrames(3);
  EXPECT_TRUE(destroyed);
  EXPECT_FALSE(afterwards);
}

TEST_F(Routines, StartingOnAnInactiveObjectIsRefused) {
  go->SetActive(false);
  // The capture has to exist before the call, since the warning is logged while StartRoutine runs.
  LogCapture log;
  RoutineHandle h = host->StartRoutine(Steps(host, "x"));
  EXPECT_FALSE(h.running());
  // A refused routine does not run even to its first wait, otherwise "x.begin" would be here.
  EXPECT_TRUE(host->trace.empty());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "inactive"));
}

TEST_F(Routines, StopRoutineAndStopAll) {
  RoutineHandle a = host->StartRoutine(Steps(host, "a"));
  host->StartRoutine(Steps(host, "b"));
  // Stopping by handle removes only that routine: "a.begin" was traced at the start, nothing of it
  // follows, and the other routine completes.
  host->StopRoutine(a);
  EXPECT_FALSE(a.running());
  engine.Step(0.01);
  EXPECT_EQ(host->trace, (V{"a.begin", "b.begin", "b.frame", "b.end"}));
  host->trace.clear();
  host->StartRoutine(Steps(host, "c"));
  host->StopAllRoutines();
  engine.Step(0.01);
  EXPECT_EQ(host->trace, (V{"c.begin"}));
}

TEST_F(Routines, AnExceptionEndsTheRoutineWithAnError) {
  auto r = []() -> Routine {
    co_await Wait::Frame();
    throw std::runtime_error("boom");
  };
  LogCapture log;
  host->StartRoutine(r());
  // The throw happens while the engine resumes the routine, and it must end as a log entry rather
  // than escape from Step.
  engine.Step(0.01);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
  EXPECT_EQ(host->runningRoutineCount(), 0);
}

TEST_F(Routines, RoutinesMayStartRoutinesAndSpawnObjects) {
  int spawned = 0;
  // The lambda calls itself by name, so it needs a declared type; std::function provides one, and
  // the reference capture reaches it once it is assigned.
  std::function<Routine(int)> chain = [&](int depth) -> Routine {
    co_await Wait::Frame();
    go->CreateChild("Kid")->AddComponent<Host>();
    ++spawned;
    if (depth > 0) host->StartRoutine(chain(depth - 1));
  };
  host->StartRoutine(chain(3));
  engine.RunFrames(6);
  // Depths 3, 2, 1 and 0 each spawn one child before the chain ends, which makes four. Six frames
  // leave room for one link per frame.
  EXPECT_EQ(spawned, 4);
  EXPECT_EQ(go->childCount(), 4);
}

TEST(Clock, AStallAdvancesGameTimeByTheCapOnly) {
  Engine engine;
  // A two-second stall counts as only 0.1 s of game time, so time and deltaTime both stop at the
  // cap.
  engine.Step(2.0);
  EXPECT_NEAR(engine.time().time, 0.1, 1e-9);
  EXPECT_NEAR(engine.time().deltaTime, 0.1f, 1e-6);
}

TEST(Clock, FixedStepsFollowTheAccumulator) {
  Engine engine;
  struct Count : Component {
    int n = 0;
    void FixedUpdate() override { ++n; }
  };
  auto* c = engine.scene().Create("C")->AddComponent<Count>();
  // A zero-length step gets the component through its first frame without feeding the accumulator,
  // so the measured frames begin from zero.
  engine.Step(0.0);  // Start
  std::vector<int> perFrame;
  for (int i = 0; i < 4; ++i) {
    int before = c->n;
    engine.Step(0.05);
    perFrame.push_back(c->n - before);
  }
  // 0.05 s frames against 0.02 s steps: 2, 3, 2, 3 (accumulator 0.01, 0, 0.01, 0).
  EXPECT_EQ(perFrame, (std::vector<int>{2, 3, 2, 3}));
}

TEST(Clock, UnixTimeCanBePinned) {
  Time::SetUnixTime(1'700'000'000);
  EXPECT_EQ(Time::UnixTime(), 1'700'000'000);
  Time::AdvanceUnixTime(3600);
  EXPECT_EQ(Time::UnixTime(), 1'700'003'600);
  Time::SetUnixTime(std::nullopt);
  // With the pin removed the real clock is read again; the check assumes that the machine's date
  // is later than the pinned value.
  EXPECT_GT(Time::UnixTime(), 1'700'000'000);
}

TEST(Invoke, DelayedCallsByName) {
  Engine engine;
  struct Tapper : Component {
    int stops = 0, ticks = 0;
    // The names must be registered before an Invoke can find them, since the calls below are
    // looked up by string.
    void Awake() override {
      Handle("StopTap", [this] { ++stops; });
      Handle("Tick", [this] { ++ticks; });
    }
  };
  auto* t = engine.scene().Create("T")->AddComponent<Tapper>();
  t->Invoke("StopTap", 0.5f);
  EXPECT_TRUE(t->IsInvoking("StopTap"));
  engine.RunSeconds(0.4);
  EXPECT_EQ(t->stops, 0);
  // Together with the 0.4 s before, this makes 0.6 s, past the 0.5 s delay, and the call fires
  // once.
  engine.RunSeconds(0.2);
  EXPECT_EQ(t->stops, 1);
  EXPECT_FALSE(t->IsInvoking("StopTap"));

  t->Invoke("StopTap", 0.5f);
  t->CancelInvoke("StopTap");
  engine.RunSeconds(1);
  EXPECT_EQ(t->stops, 1);

  t->InvokeRepeating("Tick", 0.1f, 0.25f);
  // A fifth tick would come at 1.1 s, outside this run.
  engine.RunSeconds(1.0);  // 0.1, 0.35, 0.6, 0.85
  EXPECT_EQ(t->ticks, 4);
  t->CancelInvoke();
  EXPECT_FALSE(t->IsInvoking());

  LogCapture log;
  // The unknown name is reported by the Invoke itself; no frame runs between the call and the
  // check.
  t->Invoke("Missing", 0);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Missing"));
}

}  // namespace
}  // namespace pouty
