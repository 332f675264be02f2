// The game state: the money door's order, boost and cap, when balances reach
// the save file, the daily flag from the network time check, and the story
// variables it keeps current.
#include "core/game_controller.h"

#include <chrono>
#include <climits>
#include <thread>

#include <gtest/gtest.h>

#include "tests/core/game_world.h"
#include "tests/core/loopback_ntp.h"

namespace pouty {
namespace {

using testing::GameWorld;
using testing::LoopbackNtp;

// Builds a headless GameWorld, runs its Start to completion, then changes money and reads the
// result in three places: the controller's own balances, the pop-ups under the HUD, and the save
// store. Without seeded values a started world holds 10 current, 10 total and a score of 0, which
// is where the expected numbers begin. Saved returns -999 for an absent key, so that value means
// no save has happened yet. Later tests swap the failing time check for a loopback server and read
// the flowchart variables that the story sees.
struct ChangeCase {
  const char* name;
  int delta;
  bool boost;
  const char* popUp;
  int score, current, total;
  bool savedAtOnce;
};

// Boost multiplies a gain by four, but the score takes the raw amount: 30 shows "+120", lifts
// current and total from 10 to 130, and adds 30 to the score. A loss lowers only the current
// balance, so -20 gives -10 while the total stays at 10. The save threshold looks at the size of
// the boosted delta: 13 becomes 52 and is written at once, while 49 waits.
TEST(GameControllerTest, ChangeBalanceFollowsItsOrder) {
  const ChangeCase cases[] = {
      {"boosted gain", 30, true, "+120", 30, 130, 130, true},
      {"loss is never boosted", -20, true, "-20", 0, -10, 10, false},
      {"zero still pops up", 0, false, "+0", 0, 10, 10, false},
      {"fifty saves at once", 50, false, "+50", 50, 60, 60, true},
      {"forty-nine waits", 49, false, "+49", 49, 59, 59, false},
      {"the fifty test is on the boosted delta", 13, true, "+52", 13, 62, 62, true},
      {"large loss saves at once", -60, false, "-60", 0, -50, 10, true},
  };
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world per row keeps one row's balances, pop-ups and pending save out of the next.
    GameWorld w;
    ASSERT_TRUE(w.Start());
    w.game->Boost = c.boost;
    w.game->ChangeBalance(c.delta);
    EXPECT_EQ(w.game->ScoreBalance(), c.score);
    EXPECT_EQ(w.game->CurrentBalance(), c.current);
    EXPECT_EQ(w.game->TotalBalance(), c.total);
    auto pops = w.PopUps();
    ASSERT_EQ(pops.size(), 1u);
    EXPECT_EQ(pops[0]->field->text, c.popUp);
    // Zero counts as a gain here, so "+0" is green.
    EXPECT_EQ(pops[0]->field->color, c.delta >= 0 ? pops[0]->greenColor : pops[0]->redColor);
    if (c.savedAtOnce) {
      EXPECT_EQ(w.Saved("currentBalance"), c.current);
      EXPECT_EQ(w.Saved("totalBalance"), c.total);
      EXPECT_EQ(w.Saved("scoreBalance"), c.score);
    } else {
      EXPECT_EQ(w.Saved("currentBalance"), -999) << "nothing written yet";
      EXPECT_FLOAT_EQ(w.game->saveDelay(), 5.f);
    }
  }
}

// The cap is the last range in GameWorld's level table, 500. From 480, a gain of 100 would make
// 580: the total stops at 500 while current money takes the full amount, and a further 7 moves
// only the current balance.
TEST(GameControllerTest, TotalStopsAtTheTopRangeWhileCurrentMoneyGrows) {
  GameWorld w;
  // Seeding has to come before Start, which is when the controller takes its balances from the
  // store.
  w.run.save->SetInt("totalBalance", 480);
  w.run.save->SetInt("currentBalance", 480);
  ASSERT_TRUE(w.Start());
  w.game->ChangeBalance(100);
  EXPECT_EQ(w.game->TotalBalance(), 500);
  EXPECT_EQ(w.game->CurrentBalance(), 580);
  w.game->ChangeBalance(7);
  EXPECT_EQ(w.game->TotalBalance(), 500);
  EXPECT_EQ(w.game->CurrentBalance(), 587);
}

// The fallback works key by key: only currentBalance is in the preferences, so it loads as 77
// while the total and the score take their defaults of 10 and 0.
TEST(GameControllerTest, BalancesComeFromTheScrambledPreferencesWhenTheSaveFileHasNone) {
  GameWorld w;
  SavedPrefs::SetInt("currentBalance", 77);
  ASSERT_TRUE(w.Start());
  EXPECT_EQ(w.game->CurrentBalance(), 77);
  EXPECT_EQ(w.game->TotalBalance(), 10);
  EXPECT_EQ(w.game->ScoreBalance(), 0);
}

// The saved balance sampled every frame: each distinct value is one save.
std::vector<int> SavesOver(GameWorld& w, double seconds, const std::function<void(double)>& at) {
  // The first entry is the value found before the run, so the saves themselves begin at the second
  // entry.
  std::vector<int> seen{w.Saved("currentBalance")};
  double start = Time::time();
  // The condition returns false on every call, so the run lasts the full time and the lambda
  // serves as a per-frame hook. The change is made before the sample is taken, so an immediate
  // save shows up in the same frame.
  w.run.engine->RunUntil([&] {
    at(Time::time() - start);
    int v = w.Saved("currentBalance");
    if (v != seen.back()) seen.push_back(v);
    return false;
  }, seconds);
  return seen;
}

TEST(GameControllerTest, SmallChangesShareOneSaveAndALargeOneSavesAtOnceLeavingThePendingSave) {
  {
    GameWorld w;
    ASSERT_TRUE(w.Start());
    int step = 0;
    // Adds 1, 2 and 3 at seconds 0, 1 and 2, giving 10 + 6 = 16. An intermediate 11 or 13 in the
    // list would mean the changes were saved separately. Eight seconds is enough even for a
    // five-second delay counted from the last change.
    auto seen = SavesOver(w, 8, [&](double t) {
      if (step < 3 && t >= step) w.game->ChangeBalance(++step);
    });
    EXPECT_EQ(seen, (std::vector<int>{-999, 16}));
  }
  {
    GameWorld w;
    ASSERT_TRUE(w.Start());
    int step = 0;
    const int deltas[] = {1, 60, 2};
    // The 60 takes the balance from 11 to 71 and is written immediately; the following 2 is small,
    // so 73 arrives with a scheduled save.
    auto seen = SavesOver(w, 8, [&](double t) {
      if (step < 3 && t >= step) w.game->ChangeBalance(deltas[step++]);
    });
    EXPECT_EQ(seen, (std::vector<int>{-999, 71, 73}));
  }
}

TEST(GameControllerTest, ScheduledSaveLandsOnTheFifthTick) {
  GameWorld w;
  ASSERT_TRUE(w.Start());
  w.game->ChangeBalance(3);
  // The two waits add up to 5.1 seconds, so the save must fall between 3.9 and 5.1 seconds after
  // the change.
  w.Seconds(3.9);
  EXPECT_EQ(w.Saved("currentBalance"), -999);
  w.Seconds(1.2);
  EXPECT_EQ(w.Saved("currentBalance"), 13);
}

TEST(GameControllerTest, PauseAndQuitSaveTheBalances) {
  GameWorld w;
  ASSERT_TRUE(w.Start());
  // Both changes in this test are below fifty and would otherwise wait, so the values read
  // straight afterwards can only come from the pause and quit handlers.
  w.game->ChangeBalance(4);
  w.run.engine->SetPaused(true);
  EXPECT_EQ(w.Saved("currentBalance"), 14);
  w.run.engine->SetPaused(false);
  w.game->ChangeBalance(5);
  w.run.engine->NotifyQuit();
  EXPECT_EQ(w.Saved("currentBalance"), 19);
}

TEST(GameControllerTest, ChangeBeforeStartIsRefused) {
  GameWorld w;
  LogCapture log;
  w.game->ChangeBalance(40);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "ChangeBalance(40) before the game has started"));
  EXPECT_TRUE(w.PopUps().empty());
  EXPECT_EQ(w.game->CurrentBalance(), 0);
  ASSERT_TRUE(w.Start());
  // The refused 40 is dropped rather than queued: the balance loads as 10, not 50.
  EXPECT_EQ(w.game->CurrentBalance(), 10);
}

// Boosting INT_MAX by four and adding it to 10 would both overflow an int. The bounds on the
// current balance are loose, and the pop-up text pins the exact clamped delta.
TEST(GameControllerTest, HugeChangesSaturateInsteadOfWrapping) {
  GameWorld w;
  ASSERT_TRUE(w.Start());
  w.game->Boost = true;
  w.game->ChangeBalance(INT_MAX);
  EXPECT_EQ(w.PopUps().back()->field->text, "+2147483647");
  EXPECT_GT(w.game->CurrentBalance(), 2'000'000'000);
  EXPECT_EQ(w.game->TotalBalance(), 500);
  w.game->ChangeBalance(INT_MIN);
  EXPECT_EQ(w.PopUps().back()->field->text, "-2147483648");
  EXPECT_LE(w.game->CurrentBalance(), 0);
  // The magnitude of INT_MIN does not fit in an int, so a plain absolute value could not be
  // compared with fifty.
  EXPECT_EQ(w.Saved("currentBalance"), w.game->CurrentBalance()) << "|INT_MIN| is large: saved at once";
}

// The flag is 0 when there is no stored time or more than 86400 seconds have passed, 1 within that
// day, and 2 when the check fails. Only flag 0 moves lastTime to now: 25 hours is 90000 seconds
// and resets it, 23 hours is 82800 and does not.
struct DailyCase {
  const char* name;
  bool network;
  std::optional<int64_t> lastTime;  // nullopt: never stored
  int flag;
  int64_t lastTimeAfter;  // -999: still absent
};

TEST(GameControllerTest, DailyFlagFromTheNetworkTimeCheck) {
  const int64_t now = GameWorld::kNow;
  const DailyCase cases[] = {
      {"first start", true, std::nullopt, 0, now},
      {"23 hours later", true, now - 23 * 3600, 1, now - 23 * 3600},
      {"25 hours later", true, now - 25 * 3600, 0, now},
      {"exactly a day is not more than a day", true, now - 86400, 1, now - 86400},
      {"a hand-edited lastTime at the int limit does not wrap", true, INT_MAX, 1, INT_MAX},
      {"no network leaves lastTime alone", false, now - 25 * 3600, 2, now - 25 * 3600},
  };
  for (const DailyCase& c : cases) {
    SCOPED_TRACE(c.name);
    LoopbackNtp ntp;
    GameWorld w(c.network ? "127.0.0.1" : "");
    // The loopback server binds without naming a port, so the system picks one and it has to be
    // read back for each case.
    Settings::Get().ntp_port = ntp.port();
    Settings::Get().ntp_timeout_ms = 5000;
    if (c.lastTime) w.run.save->SetInt("lastTime", static_cast<int>(*c.lastTime));
    // The server replies only when serviced, so it is pumped on each frame while Start waits.
    ASSERT_TRUE(w.Start([&] { ntp.Service(); }));
    EXPECT_EQ(w.game->dailyFlag(), c.flag);
    // The story variable called time carries the flag, not a clock reading.
    EXPECT_EQ(w.flowchart->GetIntegerVariable("time"), c.flag);
    EXPECT_EQ(w.Saved("lastTime"), c.lastTimeAfter);
  }
}

TEST(GameControllerTest, FramesKeepRunningWhileTheNetworkIsSilent) {
  LoopbackNtp silent;  // never serviced
  GameWorld w("127.0.0.1");
  Settings::Get().ntp_port = silent.port();
  Settings::Get().ntp_timeout_ms = 300;
  LogCapture log;
  int64_t before = Time::frameCount();
  // The deadline is on the real clock; the frames here are simulated.
  ASSERT_TRUE(w.Start([] { std::this_thread::sleep_for(std::chrono::milliseconds(2)); }));
  EXPECT_GT(Time::frameCount() - before, 5) << "the wait is spread over frames";
  EXPECT_EQ(w.game->dailyFlag(), 2);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Network time check failed"));
  EXPECT_EQ(w.flowchart->GetIntegerVariable("started"), 1) << "Start runs after the failed check";
}

TEST(GameControllerTest, StartRunsTheStoryAndPushesMoneyAndClockEveryFrame) {
  GameWorld w;
  EXPECT_FALSE(w.game->Started());
  ASSERT_TRUE(w.Start());
  EXPECT_TRUE(w.game->Started());
  EXPECT_EQ(w.flowchart->GetIntegerVariable("started"), 1);
  EXPECT_EQ(w.flowchart->GetIntegerVariable("currentBalance"), 10);
  EXPECT_EQ(w.flowchart->GetIntegerVariable("relationLevel"), 0);
  w.game->ChangeBalance(150);
  // The story sees the new balances once a frame has run, not from ChangeBalance itself.
  w.Frames(1);
  EXPECT_EQ(w.flowchart->GetIntegerVariable("currentBalance"), 160);
  EXPECT_EQ(w.flowchart->GetIntegerVariable("totalBalance"), 160);
  EXPECT_EQ(w.flowchart->GetIntegerVariable("worldHour"), LocalHour(GameWorld::kNow));
  EXPECT_EQ(w.flowchart->GetIntegerVariable("gameTime"), static_cast<int>(Time::time() / 3600));
  w.Frames(2);
  EXPECT_EQ(w.flowchart->GetIntegerVariable("relationLevel"), 1) << "the level follows at the next physics step";
}

}  // namespace
}  // namespace pouty

namespace pouty {
namespace {

// The three balances are one write (and one cloud push): a crash between
// separate writes left the score and the current balance disagreeing.
TEST(GameControllerTest, TheBalancesAreSavedInOneWrite) {
  GameWorld w;
  // GameWorld initialises the store with false; doing it again with true brings in the cloud
  // pushes counted below.
  w.run.save->Initialise(true);
  w.run.Step(0.05);  // the cloud store answers at the next poll
  ASSERT_TRUE(w.Start());
  // Capturing begins after Start, so pushes logged while loading are not counted.
  LogCapture log;
  w.game->ChangeBalance(60);
  EXPECT_EQ(log.Count("Cloud Save!"), 1);
  // The score starts at 0 and the current balance at 10, so after an unboosted gain saved together
  // they are 60 and 70.
  EXPECT_EQ(w.Saved("currentBalance") - w.Saved("scoreBalance"), 10);
}

}  // namespace
}  // namespace pouty
