// The round life cycle every puzzle game shares, on a probe game whose reward
// is its own field: which block each outcome runs, End once a round, and a
// give-up that cannot follow an end or come twice.
#include "minigames/puzzles/puzzle_game_controller.h"

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/story/flowchart.h"
#include "platform/story/story_loader.h"

namespace pouty {
namespace {

constexpr const char* kOutcomes = R"(
flowchart: probe
variables:
  gameReward: int
  last: string
  runs: int
blocks:
  Won:
    - set: {var: last, value: Won}
    - set: {var: runs, op: add, value: 1}
  Lost:
    - set: {var: last, value: Lost}
    - set: {var: runs, op: add, value: 1}
  GaveUp:
    - set: {var: last, value: GaveUp}
    - set: {var: runs, op: add, value: 1}
)";

class ProbeGame : public PuzzleGameController {
 public:
  int reward = 0;
  int ends = 0;
  void Finish(Player who) {
    winner = who;
    End();
  }
  void OnEnable() override { BeginRound(); }

 protected:
  int Reward(int) override { return reward; }
  void OnEnd() override { ++ends; }
};

class PuzzleRoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Diagnostics diag;
    auto def = LoadFlowchartText(kOutcomes, "probe.yaml", diag);
    ASSERT_TRUE(diag.ok()) << diag.Format();
    story = engine.scene().Create("Story")->AddComponent<Flowchart>();
    story->Load(def);
    GameObject* screen = engine.scene().Create("Screen", nullptr, false);
    game = screen->AddComponent<ProbeGame>();
    game->GameFlowchart = story;
    game->Win = "Won";
    game->Lose = "Lost";
    game->Surrendered = "GaveUp";
    screen->SetActive(true);
  }
  std::string Last() const { return story->GetStringVariable("last"); }
  int Runs() const { return story->GetIntegerVariable("runs"); }
  int Reward() const { return story->GetIntegerVariable("gameReward"); }

  Engine engine;
  Flowchart* story = nullptr;
  ProbeGame* game = nullptr;
};

TEST_F(PuzzleRoundTest, EachOutcomeRunsItsBlockWithTheRewardAndCloses) {
  struct Case {
    Player winner;
    const char* block;
  };
  for (const Case& c : {Case{Player::Human, "Won"}, Case{Player::None, "Won"}, Case{Player::AI, "Lost"}}) {
    game->gameObject()->SetActive(true);
    game->reward = 17;
    game->Finish(c.winner);
    EXPECT_EQ(Last(), c.block) << static_cast<int>(c.winner);
    EXPECT_EQ(Reward(), 17);
    EXPECT_FALSE(game->gameObject()->activeSelf());
  }
}

TEST_F(PuzzleRoundTest, EndRunsOnceARound) {
  game->Finish(Player::Human);
  game->Finish(Player::AI);
  EXPECT_EQ(Runs(), 1);
  EXPECT_EQ(game->ends, 1);
  EXPECT_EQ(Last(), "Won");
  game->gameObject()->SetActive(true);  // a new round may end again
  game->Finish(Player::AI);
  EXPECT_EQ(Runs(), 2);
}

TEST_F(PuzzleRoundTest, AGiveUpPaysMinusFiveOnceAndNeverAfterTheEnd) {
  game->Close(false);
  game->Close(false);
  EXPECT_EQ(Runs(), 1);
  EXPECT_EQ(Reward(), -5);
  game->gameObject()->SetActive(true);
  game->reward = 30;
  game->Finish(Player::Human);
  game->Close(false);  // the round is over and the screen closed
  EXPECT_EQ(Runs(), 2);
  EXPECT_EQ(Reward(), 30);
  EXPECT_EQ(Last(), "Won");
}

TEST_F(PuzzleRoundTest, NoEndFollowsAGiveUp) {
  game->Close(false);
  game->Finish(Player::Human);  // a routine that was already past its end test
  EXPECT_EQ(Runs(), 1);
  EXPECT_EQ(Last(), "GaveUp");
}

}  // namespace
}  // namespace pouty
