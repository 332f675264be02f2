// The HUD: the money counter's delay, steps and exact landing, the pop-ups'
// flight and fade, and the rapid-press opening of the developer panel.
#include "core/gui_controller.h"

#include <gtest/gtest.h>

#include "tests/core/game_world.h"

namespace pouty {
namespace {

using testing::GameWorld;

// Records the counter after every physics step (it runs after the HUD's).
class CounterProbe : public Component {
 public:
  GUIController* gui = nullptr;
  std::vector<double> shown;
  void FixedUpdate() override { shown.push_back(gui->visibleBalance()); }
};

class CounterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(w.Start());
    ASSERT_TRUE(Settle());
    w.Frames(2);  // a settled step clears the counter's flags
    probe = w.main->CreateChild("Probe")->AddComponent<CounterProbe>();
    probe->gui = w.gui;
  }
  // The exact comparison of a double is intended: the counter finishes by taking the balance
  // itself, not by coming close to it.
  bool Settle(double seconds = 60) {
    return w.run.engine->RunUntil([&] { return w.gui->visibleBalance() == w.game->CurrentBalance(); }, seconds);
  }
  // The steps the counter took, each run of equal steps once; the last
  // move (the snap onto the balance) is left out.
  std::vector<int> Steps() const {
    std::vector<int> out;
    // Written as i + 1 < size because size() - 1 would wrap to a huge value when nothing was
    // recorded.
    for (size_t i = 1; i + 1 < probe->shown.size(); ++i) {
      double d = probe->shown[i] - probe->shown[i - 1];
      // The counter stands still during the delay before it counts; those samples are not steps.
      if (d == 0) continue;
      // A physics step lasts 0.02 s and the base speed is 4 units a second, so a move of 0.08 is
      // step 1 and a move of 80 is step 1000. Rounding removes the floating-point error of the
      // subtraction.
      int step = static_cast<int>(std::lround(d / (0.02 * 4)));
      if (out.empty() || out.back() != step) out.push_back(step);
    }
    return out;
  }
  GameWorld w;
  CounterProbe* probe = nullptr;
};

TEST_F(CounterTest, StepsShrinkWithTheGapAndLandExactly) {
  // The cases share one world and follow on from each other: the balance goes from 10 to 5010,
  // 4860 and 4460. The expected steps therefore depend on the gap, not on the balance.
  struct Case {
    int delta;
    std::vector<int> steps;
  } cases[] = {
      {5000, {1000, 500, 200, 100, 50, 10, 5, 1}},
      {-150, {-10, -5, -1}},
      {-400, {-50, -10, -5, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delta);
    // Drops the earlier samples so that no step is measured across two cases.
    probe->shown.clear();
    w.game->ChangeBalance(c.delta);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Steps(), c.steps);
    EXPECT_EQ(w.gui->visibleBalance(), w.game->CurrentBalance());
  }
}

TEST_F(CounterTest, WaitsForTheCooldownThenCountsFourUnitsASecond) {
  double before = w.gui->visibleBalance();
  w.game->ChangeBalance(7);
  w.Seconds(1.2);
  EXPECT_EQ(w.gui->visibleBalance(), before) << "the pop-up flies first";
  w.Seconds(0.55);
  // 1.75 seconds after the change, the counter has been moving for about half a second: 0.5 * 4 =
  // 2 units.
  EXPECT_NEAR(w.gui->visibleBalance(), before + 2, 0.2);
  w.Seconds(1.0);
  // Plain counting would have covered only about 6 of the 7 units by now; the jump over the last
  // small gap makes up the rest.
  EXPECT_EQ(w.gui->visibleBalance(), before + 7) << "within 2 it takes the balance exactly";
  // The extra frame lets the text catch up with the value; its two trailing spaces are part of
  // what is expected.
  w.Frames(1);
  EXPECT_EQ(w.gui->BalanceText->text, "17  ");
}

TEST_F(CounterTest, AChangeWhileCountingKeepsCountingWithoutANewDelay) {
  w.game->ChangeBalance(40);
  w.Seconds(1.5);
  double moving = w.gui->visibleBalance();
  // Makes sure that counting is under way, or the second change would not test what it should.
  EXPECT_GT(moving, 10);
  w.game->ChangeBalance(5);
  w.Seconds(0.1);
  // A fresh delay would hold the counter still for longer than this tenth of a second.
  EXPECT_GT(w.gui->visibleBalance(), moving);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(w.gui->visibleBalance(), 55);
}

TEST_F(CounterTest, ReenablingTheHudDuringTheDelayDoesNotFreezeTheCounter) {
  w.game->ChangeBalance(20);
  w.Seconds(0.5);
  w.gui->gameObject()->SetActive(false);  // ends the delay routine
  w.Frames(2);
  w.gui->gameObject()->SetActive(true);
  // A counter still waiting for the ended routine would never move; the ten-second limit turns
  // that into a failure.
  ASSERT_TRUE(Settle(10));
  EXPECT_EQ(w.gui->visibleBalance(), 30);
}

TEST(CounterPrecisionTest, MillionsStillLandExactly) {
  GameWorld w;
  w.run.save->SetInt("currentBalance", 3'000'000);
  ASSERT_TRUE(w.Start());
  w.game->ChangeBalance(7);
  // Near three million a float can only step by 0.25, so adding 0.08 would round away and the
  // counter would stand still; it needs a double.
  ASSERT_TRUE(w.run.engine->RunUntil([&] { return w.gui->visibleBalance() == 3'000'007; }, 2000, 0.1));
}

TEST(MoneyTextTest, FliesShrinksFadesAndGoes) {
  GameWorld w;
  ASSERT_TRUE(w.Start());
  w.game->ChangeBalance(3);
  MoneyText* pop = w.PopUps().back();
  Vector3 from = pop->startPosition;
  EXPECT_EQ(pop->targetPosition, Vector3(0, 900, 0));
  EXPECT_EQ(pop->startFontSize, 72);
  EXPECT_EQ(pop->targetFontSize, 57);
  w.Seconds(0.6);  // about half the flight
  // Taken from the pop-up's own clock, so the checks below hold however many frames the wait
  // really took.
  float t = pop->time / GameController::CHANGE_BALANCE_COOLDOWN;
  EXPECT_NEAR(pop->rect->anchoredPosition().y, Vector3::Lerp(from, pop->targetPosition, t).y, 1e-3);
  EXPECT_NEAR(pop->field->color.a, 1 - t, 1e-5);
  EXPECT_EQ(pop->outline->effectColor, pop->field->color);
  // The size is cut to a whole number: halfway, 64.5 becomes 64.
  EXPECT_EQ(pop->field->fontSize, static_cast<int>(72 + (57 - 72) * t));
  w.Seconds(1);
  // After 1.6 seconds the flight is over, and the pop-up stays at its target, fully faded, until
  // it is removed.
  EXPECT_EQ(pop->field->color.a, 0);
  EXPECT_EQ(pop->rect->anchoredPosition(), Vector2(0, 900));
  // Brings the pop-up's age to about 21 seconds, by which time the object itself must be gone.
  w.Seconds(19.5);
  EXPECT_TRUE(w.PopUps().empty());
}

TEST(SettingsClickTest, SlowPressesToggleAndARapidRunOpensTheDeveloperPanel) {
  GameWorld w;
  GameObject* settings = w.main->CreateChild("Settings", false);
  GameObject* debug = w.main->CreateChild("DebugSettings", false);
  w.gui->SettingsPanel = settings;
  w.gui->DebugSettingsPanel = debug;
  for (int i = 0; i < 4; ++i) {
    w.gui->OnSettingsClick();
    EXPECT_EQ(settings->activeSelf(), i % 2 == 0);
    // Three seconds between presses keep them from adding up to a rapid run, so each one only
    // toggles the panel.
    w.Seconds(3);
  }
  EXPECT_FALSE(debug->activeSelf());
  // The run's first press and five counted ones are not yet enough.
  for (int i = 0; i < 6; ++i) {
    w.gui->OnSettingsClick();
    w.Seconds(0.1);
  }
  EXPECT_FALSE(debug->activeSelf());
  // The seventh rapid press. Plain toggling would open the settings here, so finding them closed
  // shows that the developer panel takes their place.
  w.gui->OnSettingsClick();
  EXPECT_TRUE(debug->activeSelf());
  EXPECT_FALSE(settings->activeSelf());
}

}  // namespace
}  // namespace pouty
