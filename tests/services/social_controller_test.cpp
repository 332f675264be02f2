// The services half of SocialController and AchievementsController against
// the desktop backend on temporary folders.
#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "services/achievements_controller.h"
#include "tests/persistence/store_world.h"

namespace pouty {
namespace {

using testing::Device;
using testing::GameRun;
using testing::TempFolder;

// Runs the game's service calls against the local backend and reads the results from three places:
// the captured log, the backend's own rows and views, and the preferences. Each test builds its
// GameRun on the fixture's device, whose folders are temporary, and signs in first where reports
// are meant to get through.
class ServicesTest : public ::testing::Test {
 protected:
  TempFolder dir;
  // Built from dir's path, so dir has to be declared before it.
  Device device{dir.path / "a", dir.path / "cloud"};
  LogCapture log;
};

TEST_F(ServicesTest, ReportsNeedSignInAndPassScoresThroughUnchanged) {
  GameRun run(device, false);
  run.social->SendScore("score", 10);
  run.social->SendAchievement("first-win");
  EXPECT_FALSE(log.Contains("Request to report")) << "skipped without a message while unavailable";
  run.social->Authenticate();
  // The sign-in is finished by a step of the engine, not inside Authenticate, so the toast and the
  // later reports need this step.
  run.Step(0.05);
  EXPECT_TRUE(log.Contains("Toast: Вход выполнен"));
  run.social->SendScore("TTTplayer", -5);
  EXPECT_TRUE(log.Contains("Request to report score to leaderboard with GID= TTTplayer finished successfully."));
  EXPECT_TRUE(log.Contains("New score= -5."));
  run.social->AddAchievement("first-win");
  EXPECT_TRUE(log.Contains("Request to report progress of achievement with GID= first-win finished successfully."));
  ASSERT_EQ(run.services().LeaderboardRows().size(), 1u);
  EXPECT_EQ(run.services().LeaderboardRows()[0].last, -5);
  run.social->ShowLeaderboards();
  EXPECT_EQ(run.services().view(), LocalServices::View::Leaderboards);
  run.services().CloseView("closed by test");
  EXPECT_TRUE(log.Contains("Error= closed by test."));
}

TEST_F(ServicesTest, AchievementsControllerKeepsItsListInThePreferences) {
  GameRun run(device, false);
  // The list must be stored before the first GetInstance, which reads it. Empty pieces between the
  // bars are dropped, so "a||b" gives two ids.
  Prefs::SetString("Achievements", "a||b");
  AchievementsController* ac = AchievementsController::GetInstance();
  ASSERT_TRUE(ac);
  EXPECT_EQ(ac->openedAchievements, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(AchievementsController::GetInstance(), ac);
  run.social->Authenticate();
  run.Step(0.05);
  // Drops the messages so far, so the count below covers this one call: two listed ids, two
  // reports.
  log.Clear();
  ac->AddAchievement("a");
  EXPECT_EQ(Prefs::GetString("Achievements"), "a||b") << "a known id stores nothing";
  EXPECT_EQ(log.Count("Request to report progress of achievement"), 2) << "but every listed id is reported";
  ac->AddAchievement("c");
  // A new id makes the whole list be written again from memory, which is why the empty piece
  // disappears.
  EXPECT_EQ(Prefs::GetString("Achievements"), "a|b|c");
  EXPECT_TRUE(ac->AchievementOpened("c"));
}

TEST_F(ServicesTest, ASecondInstanceIsAnErrorAndReplacesTheFirst) {
  GameRun run(device, false);
  GameObject* extra = run.engine->scene().Create("Extra");
  auto* second = extra->AddComponent<SocialController>();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Too many Instance"));
  // The error does not stop the newcomer: the static pointer now leads to the second controller.
  EXPECT_EQ(SocialController::i, second);
}

}  // namespace
}  // namespace pouty
