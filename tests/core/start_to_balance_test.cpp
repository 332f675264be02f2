// From start-up to money, headless: the shipped start-up chain and story,
// the consent answered, then a story block pays a reward under boost.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/story/menu_dialog.h"
#include "scenes/hud.h"
#include "startup/main_controller.h"
#include "story/game_commands.h"
#include "tests/core/game_world.h"

namespace pouty {
namespace {

using testing::Device;
using testing::GameRun;
using testing::TempFolder;

// The reward of 30 is the base of the later figures: boosted it pays 120, while the score counts
// the plain 30.
constexpr const char* kPayFlowchart = R"(
flowchart: pay
variables:
  gameReward: {type: int, default: 30}
blocks:
  Won:
    - ChangeBalance: {value: $gameReward}
)";

TEST(StartToBalanceTest, ARewardUnderBoostAfterConsentReachesLeaderboardHudAndSaveFile) {
  setenv("LC_ALL", "en_US.UTF-8", 1);
  TempFolder dir;
  Device device{dir.path / "a", dir.path / "cloud"};
  // The game's commands are registered before the flowchart that uses ChangeBalance is added.
  RegisterGameStoryCommands();
  GameRun run(device);
  Settings::Get().ntp_host = "";  // no traffic off this machine: the check fails at once
  GameObject* main = run.engine->scene().Find("Main");
  Flowchart* pay = testing::AddFlowchart(main, kPayFlowchart, "pay");
  GameController* game = BuildGameState(main);
  RelationLevelController* relations = game->RelationController;
  GUIController* hud = BuildHud(main);
  ASSERT_GE(relations->RelationLevels.size(), 8u) << "the shipped table";

  // Instance is tested first because the menu may not exist yet during the early frames.
  ASSERT_TRUE(run.RunUntil([] { return MenuDialog::Instance && MenuDialog::Instance->visible(); }))
      << "the consent question never came";
  EXPECT_FALSE(game->Started()) << "nothing starts before the answer";
  MenuDialog::Instance->Choose(0);
  ASSERT_TRUE(run.RunUntil([&] { return game->Started(); }));
  EXPECT_EQ(relations->RelationLevel, 0);
  EXPECT_FALSE(run.sequencer->LoadingScreen->activeSelf());
  EXPECT_EQ(game->dailyFlag(), 2);
  // Waits until the counter shows the opening balance of 10, so that later movement can only come
  // from the reward.
  ASSERT_TRUE(run.RunUntil([&] { return hud->visibleBalance() == 10; }));
  run.engine->RunFrames(2);

  game->Boost = true;  // as the developer panel switches it
  ASSERT_TRUE(pay->ExecuteBlock("Won"));

  // No frame has run since ExecuteBlock, so the payment must be complete when that call returns:
  // 10 + 4 * 30 = 130.
  EXPECT_EQ(game->CurrentBalance(), 130);
  // The fallback of -1 makes a missing entry fail instead of passing for a real balance.
  EXPECT_EQ(run.save->GetInt("currentBalance", -1), 130) << "saved at once: 120 >= 50";
  EXPECT_EQ(run.save->GetInt("totalBalance", -1), 130);
  EXPECT_EQ(run.save->GetInt("scoreBalance", -1), 30);
  auto pops = hud->MoneyParent->gameObject()->GetComponentsInChildren<MoneyText>(true);
  ASSERT_EQ(pops.size(), 1u);
  EXPECT_EQ(pops[0]->field->text, "+120");
  run.engine->RunFrames(1);
  // Stays false when there is no score row at all, so a missing report fails as well.
  bool reported = false;
  for (const auto& row : run.services().LeaderboardRows())
    if (row.id == "score") reported = row.last == 30;
  EXPECT_TRUE(reported) << "the unboosted score goes to the leaderboard";

  run.Step(1.2);
  EXPECT_EQ(hud->visibleBalance(), 10) << "the counter waits while the pop-up flies";
  // Together with the step before, 1.4 seconds have passed, so the count must begin between 1.2
  // and 1.4 seconds after the payment.
  run.Step(0.2);
  EXPECT_GT(hud->visibleBalance(), 10);
  ASSERT_TRUE(run.RunUntil([&] { return hud->visibleBalance() == 130; }, 30));
  run.engine->RunFrames(1);
  // The label carries two trailing spaces, which belong to the expected text.
  EXPECT_EQ(hud->BalanceText->text, "130  ");
  // The story's own variable must follow the balance, so that blocks reading it see the new
  // amount.
  EXPECT_EQ(Flowchart::Find(run.engine->scene(), "main")->GetIntegerVariable("currentBalance"), 130);
  unsetenv("LC_ALL");
}

}  // namespace
}  // namespace pouty
