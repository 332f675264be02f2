/*
 * Feeds short YAML scenarios to ScenarioRunner and checks what it refuses, what it does to a
 * headless scene and how it words a failure. Most tests go through RunToEnd, which parses the text
 * and then wraps each engine step between BeforeFrame and AfterFrame. The runner is left in the
 * fixture, so a test can read its failure after the run. Engine and scene live as long as the
 * test, so a second run starts from the state the first one left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/front_end.h"
#include "app/placeholder_scene.h"
#include "app/scenario_runner.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/screen.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/render/null/null_renderer.h"

namespace pouty {
namespace {

struct BadCase {
  const char* text;
  const char* error;  // expected fragment, with the line
};

class ScenarioParse : public ::testing::TestWithParam<BadCase> {};

// A refusal is a null runner plus a message. Only a fragment is compared, since the message may go
// on after it.
TEST_P(ScenarioParse, MalformedStepsAreRefusedWithTheirLine) {
  std::string err;
  auto r = ScenarioRunner::FromText(GetParam().text, "s.yaml", &err);
  EXPECT_EQ(r, nullptr);
  EXPECT_NE(err.find(GetParam().error), std::string::npos) << err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScenarioParse,
    ::testing::Values(BadCase{"tap: A\n", "s.yaml:1: a scenario is a list of steps"},
                      BadCase{"- wait: 1\n- jump: 2\n", "s.yaml:2: unknown step 'jump'"},
                      BadCase{"- wait: 1\n- key: Hyper\n", "s.yaml:2: unknown key 'Hyper'"},
                      BadCase{"- key: {hold: 1}\n", "s.yaml:1: key wants name: and, to hold it, hold: seconds"},
                      BadCase{"- set: {variable: totalBalance, value: 1}\n", "s.yaml:1: variable 'totalBalance' is not flowchart.name"},
                      BadCase{"- swipe: {from: [0, 0]}\n", "s.yaml:1: swipe wants"},
                      BadCase{"- resize: [10, 10]\n", "s.yaml:1: resize wants a size"},
                      BadCase{"- wait: soon\n", "s.yaml:1:"},
                      BadCase{"- {wait: 1, tap: A}\n", "s.yaml:1: each step is one key"},
                      BadCase{"- wait: 1\n- clock: \"2026-03-10T22:30\"\n", "s.yaml:2: clock: '2026-03-10T22:30' is not a date-time"},
                      BadCase{"- clock: {advance_hours: 2}\n", "s.yaml:1: clock wants"},
                      BadCase{"- run: Menu\n", "s.yaml:1: run wants flowchart.Block, not 'Menu'"}));

// Plays `text` frame by frame, as pouty does headless, to the end (or a
// frame cap); the runner's exit code.
int RunToEnd(Engine& engine, std::unique_ptr<ScenarioRunner>& runner, const std::string& text) {
  std::string err;
  runner = ScenarioRunner::FromText(text, "s.yaml", &err);
  // ASSERT_TRUE can't be used in a function that returns a value, so the null case is reported
  // here and left by hand. The -1 differs from the 0 and 1 the tests expect.
  EXPECT_TRUE(runner) << err;
  if (!runner) return -1;
  // The cap is 3000 / 60 = 50 game seconds, so a scenario that never finishes ends the loop
  // instead of hanging the test.
  for (int i = 0; i < 3000 && !runner->done(); ++i) {
    runner->BeforeFrame();
    engine.Step(1.0 / 60);
    runner->AfterFrame();
  }
  return runner->exitCode();
}

// The placeholder scene driven headless.
class ScenarioRun : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::Set(1280, 720);
    Renderer::Install(&renderer);
    BuildPlaceholderScene(engine.scene(), nullptr);
  }
  void TearDown() override { Renderer::Install(nullptr); }
  int Run(const std::string& text) { return RunToEnd(engine, runner, text); }
  NullRenderer renderer{1280, 720};
  Engine engine;
  // Members are destroyed in reverse order, so the front end goes before the engine it was given,
  // and the engine before the renderer.
  FrontEnd front{engine};
  std::unique_ptr<ScenarioRunner> runner;
};

TEST_F(ScenarioRun, VariablesNeedAStoryAndSayWhichLineFailed) {
  EXPECT_EQ(Run("- wait_frames: 2\n- expect: {variable: main.x, equals: 1}\n"), 1);
  EXPECT_EQ(runner->failure(),
            "s.yaml:2: expect main.x == 1 failed: this build has no story runtime to reach it");
  ScenarioVariables vars;
  int x = 0;
  // Both hooks ignore the names and share x, handing values over as text.
  vars.get = [&x](const std::string&, const std::string&, std::string*) { return std::optional<std::string>(std::to_string(x)); };
  vars.set = [&x](const std::string&, const std::string&, const std::string& v, std::string*) {
    x = std::stoi(v);
    return true;
  };
  std::string err;
  // The hook answers "7" while the step expects 7.0, so this passes only if the two are compared
  // as numbers. The runner is built by hand because the hooks must be set before its first frame,
  // and Run leaves no gap for that.
  runner = ScenarioRunner::FromText("- set: {variable: main.x, value: 7}\n- expect: {variable: main.x, equals: 7.0}\n", "s.yaml", &err);
  runner->SetVariables(vars);
  for (int i = 0; i < 10 && !runner->done(); ++i) {
    runner->BeforeFrame();
    engine.Step(1.0 / 60);
    runner->AfterFrame();
  }
  EXPECT_FALSE(runner->failed()) << runner->failure();
  EXPECT_EQ(x, 7);
}

TEST_F(ScenarioRun, ClockStepsPinTheClockAndMoveItOn) {
  ASSERT_EQ(Run("- clock: \"2026-03-10T23:30:00+08:00\"\n- clock: {advance: 1800}\n- clock: {advance_days: 1}\n"), 0);
  std::tm local = Time::LocalTime(Time::UnixTime());
  // 23:30 at +08:00 is 15:30 UTC, or 1773156600. Half an hour more reaches midnight on the 11th,
  // and a day more midnight on the 12th, which gives the hour 0 and day 12 below. The exact match
  // also shows that the frames played do not move a pinned clock.
  EXPECT_EQ(Time::UnixTime(), 1773156600 + 1800 + 86400);
  EXPECT_EQ(local.tm_hour, 0);
  EXPECT_EQ(local.tm_mday, 12);
  Time::PinClock("");
}

TEST_F(ScenarioRun, ExpectationsWaitTheirTimeoutInGameSeconds) {
  double start = engine.time().time;
  EXPECT_EQ(Run("- expect_log: {text: never, timeout: 0.5}\n"), 1);
  // The tolerance of 0.05 is three frames of 1/60 second.
  EXPECT_NEAR(engine.time().time - start, 0.5, 0.05);
}

// A window that sleeps between quiet frames asks how long the scenario can
// go without one: the rest of a wait, and nothing while a step acts.
TEST_F(ScenarioRun, OnlyAWaitLetsTheWindowSleepAndForNoLongerThanItLasts) {
  std::string err;
  runner = ScenarioRunner::FromText("- wait: 2\n- expect_log: {text: never, timeout: 0.2}\n", "s.yaml", &err);
  ASSERT_TRUE(runner) << err;
  std::vector<double> quiet;
  for (int i = 0; i < 300 && !runner->done(); ++i) {
    runner->BeforeFrame();
    engine.Step(0.05);
    runner->AfterFrame();
    quiet.push_back(runner->quietFor());
  }
  // The wait takes 2 / 0.05 = 40 frames and the expectation about 4 more. Each reading follows its
  // frame, so the first is 2 - 0.05 = 1.95, the twentieth 1.0, and index 40 falls in the
  // expectation. Too short a run must stop here, before those indexes are read.
  ASSERT_GE(quiet.size(), 44u);
  EXPECT_NEAR(quiet[0], 1.95, 1e-6);
  EXPECT_NEAR(quiet[19], 1.0, 1e-6);
  EXPECT_EQ(quiet[40], 0) << "the expectation checks every frame";
}

TEST_F(ScenarioRun, TapsGoThroughHitTestingAndMissingTargetsFail) {
  EXPECT_EQ(Run("- tap_text: \"Tap me\"\n- expect_text: \"Taps: 1\"\n- tap: Placeholder/Canvas/Nope\n"), 1);
  EXPECT_EQ(runner->failure(), "s.yaml:3: tap Placeholder/Canvas/Nope failed: no such object");
  EXPECT_EQ(Run("- tap_text: \"Nobody says this\"\n"), 1);
  EXPECT_NE(runner->failure().find("no visible text says that"), std::string::npos);
}

TEST_F(ScenarioRun, AHeldKeyStaysDownForItsGameSeconds) {
  struct Walker : Component {
    int held = 0;
    void Update() override { held += Input::GetKey(KeyCode::D) ? 1 : 0; }
  };
  auto* w = engine.scene().Create("Walker")->AddComponent<Walker>();
  // Half a second is 30 frames. The ten frames after it catch a key that is never let go: the
  // count would then be near 40.
  EXPECT_EQ(Run("- key: {name: D, hold: 0.5}\n- wait_frames: 10\n"), 0) << runner->failure();
  EXPECT_NEAR(w->held, 30, 1);
}

// A menu that shows up a few frames in and, as menus do, places its choices
// in the frame after it appears: the two swap places then.
struct LateMenu : Component {
  RectTransform *first = nullptr, *second = nullptr;
  int frames = 0;
  void Update() override {
    // Only a count of exactly 1 swaps. A test sets frames to 0 to arm the swap again, or to 1 to
    // skip it.
    if (++frames != 1) return;
    Vector2 a = first->anchoredPosition(), b = second->anchoredPosition();
    first->SetAnchoredPosition(b);
    second->SetAnchoredPosition(a);
  }
};

class ScenarioTaps : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::Set(1280, 720);
    Renderer::Install(&renderer);
    GameObject* canvas = engine.scene().Create("Canvas");
    canvas->AddComponent<Canvas>();
    menu = engine.scene().Create("Menu", canvas, false);
    RectOf(menu)->Stretch();
    auto* late = menu->AddComponent<LateMenu>();
    // The buttons are 120 high and centred 300 apart, so they never overlap. After the swap each
    // lies where the other was, and a tap aimed at the old place clicks the wrong one and shows up
    // in clicked.
    late->first = Choice("First", {0, 150});
    late->second = Choice("Second", {0, -150});
    engine.scene().Create("Shower")->AddComponent<Shower>()->menu = menu;
  }
  void TearDown() override { Renderer::Install(nullptr); }
  RectTransform* Choice(const char* label, Vector2 at) {
    GameObject* o = engine.scene().Create(label, menu);
    RectOf(o)->Place({0.5f, 0.5f}, at, {400, 120});
    o->AddComponent<Image>();
    o->AddComponent<Button>()->onClick.AddListener([this, label] { clicked.push_back(label); });
    // The label fills the button, so a tap aimed at the text lands within the button that owns the
    // listener.
    GameObject* t = engine.scene().Create("Label", o);
    RectOf(t)->Stretch();
    t->AddComponent<Text>()->text = label;
    return RectOf(o);
  }
  int Run(const std::string& text) { return RunToEnd(engine, runner, text); }
  // Shows the menu on the third frame.
  struct Shower : Component {
    GameObject* menu = nullptr;
    int frames = 0;
    void Update() override {
      if (++frames == 3) menu->SetActive(true);
    }
  };
  NullRenderer renderer{1280, 720};
  Engine engine;
  FrontEnd front{engine};
  GameObject* menu = nullptr;
  std::vector<std::string> clicked;
  std::unique_ptr<ScenarioRunner> runner;
};

TEST_F(ScenarioTaps, ATapWaitsForTheMenuToAppearAndSettleThenHitsTheChoiceItNames) {
  for (const char* step : {"- tap_text: Second\n", "- tap: Canvas/Menu/Second\n", "- expect_text: Second\n- tap_text: Second\n"}) {
    SCOPED_TRACE(step);
    clicked.clear();
    // The scene is shared by the three rounds, so the menu is hidden and both counters restarted.
    // The positions stay as the last round left them, which does no harm: the next swap still
    // exchanges them.
    menu->SetActive(false);
    menu->GetComponent<LateMenu>()->frames = 0;
    engine.scene().Find("Shower")->GetComponent<Shower>()->frames = 0;
    EXPECT_EQ(Run(step), 0) << runner->failure();
    // Comparing the whole list also refuses a second click or one on First.
    EXPECT_EQ(clicked, std::vector<std::string>{"Second"});
  }
}

// Moves its object a little every frame.
struct Wobble : Component {
  RectTransform* rect = nullptr;
  int frames = 0;
  // x runs 1 to 6, then 0, so two neighbouring frames never agree. The shift is tiny beside the
  // button's width of 400: it is the movement that stops the tap, not a miss.
  void Update() override { rect->SetAnchoredPosition({static_cast<float>(++frames % 7), 150}); }
};

TEST_F(ScenarioTaps, ATargetThatNeverSettlesFailsAfterTheTimeout) {
  menu->GetComponent<LateMenu>()->frames = 1;  // the choices stay where they are
  menu->SetActive(true);
  auto* wobble = menu->AddComponent<Wobble>();
  wobble->rect = RectOf(engine.scene().Find("Canvas/Menu/First"));
  EXPECT_EQ(Run("- tap_text: First\n"), 1);
  EXPECT_EQ(runner->failure(), "s.yaml:1: tap_text \"First\" failed: it kept moving: no two frames put it in one place");
  EXPECT_TRUE(clicked.empty());
}

TEST_F(ScenarioTaps, ATargetThatNeverComesFailsAfterTheTimeout) {
  double start = engine.time().time;
  EXPECT_EQ(Run("- tap_text: Third\n"), 1);
  EXPECT_EQ(runner->failure(), "s.yaml:1: tap_text \"Third\" failed: no visible text says that");
  // The step names no timeout, so this measures the default wait. It must end before RunToEnd's 50
  // second cap for the failure to be reported.
  EXPECT_GT(engine.time().time - start, 4.9);
  EXPECT_TRUE(clicked.empty());
}

}  // namespace
}  // namespace pouty

namespace pouty {
namespace {

TEST(ScenarioScreenshots, GoUnderTheDataFolderByFileNameOnly) {
  std::string err;
  EXPECT_EQ(ScreenshotPath("/d", "room.png", &err), std::filesystem::path("/d/screenshots/room.png"));
  // Besides folders and parent steps, the list holds bare dots, an empty name and a backslash,
  // which POSIX systems would accept as part of a file name.
  for (const char* name : {"../room.png", "/tmp/room.png", "a/b.png", "..", ".", "", "..\\x.png"}) {
    EXPECT_FALSE(ScreenshotPath("/d", name, &err)) << name;
    EXPECT_NE(err.find("is not a file name"), std::string::npos) << err;
  }
}

}  // namespace
}  // namespace pouty
