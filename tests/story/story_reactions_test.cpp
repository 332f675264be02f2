// Nika's reactions to a 2048 round against what the reward table can pay:
// every outcome block of the shipped flowchart runs over the whole range of
// rewards its outcome can reach, and each of its lines must be said for some
// of them (a threshold outside the range leaves a line nobody ever reads).
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/relation_level.h"
#include "minigames/puzzles/game2048/game2048_rules.h"
#include "minigames/puzzles/reward_table.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/story/dialogue_history.h"
#include "platform/story/flowchart.h"
#include "platform/story/story_loader.h"
#include "story/game_commands.h"

namespace pouty {
namespace {

namespace fs = std::filesystem;
const fs::path kContent = fs::path(POUTY_SOURCE_DIR) / "content";

// Round scores a 2048 round can end with. A merge into n scores
// MergeScore(n), and every point sits in some tile on the board: a tile of n
// holds at most Built(n, 2) (made from twos) and at least Built(n, 4).
int Built(int n, int from) { return n <= from ? 0 : 2 * Built(n / 2, from) + Game2048Rules::MergeScore(n); }

struct Range {
  int lo, hi;
};

// A win makes one 64 with at most fifteen other tiles below it; a loss is
// a full board of sixteen tiles below 64 (a 64 would have won).
Range WinScores() { return {Built(64, 4), Built(64, 2) + 15 * Built(32, 2)}; }
Range LossScores() { return {0, 16 * Built(32, 2)}; }

std::set<int> Rewards(Player winner, Range scores, int maxLevel) {
  std::set<int> out;
  const int seconds = static_cast<int>(Game2048Rules::RoundSeconds(64));
  for (int level = 0; level <= maxLevel; ++level)
    for (int s = scores.lo; s <= scores.hi; ++s)
      for (int t = 0; t <= seconds; ++t) {
        RewardInputs in;
        in.time = static_cast<float>(t);
        in.score = s;
        out.insert(RewardTable::Reward(PuzzleGame::Game2048, winner, level, in));
      }
  return out;
}

class StoryReactionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGameStoryCommands();
    engine_.RegisterScene("Test", [](Scene& s) { s.Create("Main"); });
    engine_.LoadSceneNow("Test");
    Diagnostics diag;
    def_ = LoadFlowchartFile(kContent / "story" / "game2048.yaml", diag);
    ASSERT_TRUE(def_ && diag.ok()) << diag.Format();
    flowchart_ = engine_.scene().Find("Main")->CreateChild("game2048")->AddComponent<Flowchart>();
    auto table = LoadRelationLevels(kContent / "data" / "relation_levels.yaml", diag);
    maxLevel_ = static_cast<int>(table.size()) - 1;
  }

  // The line ids `block` says over `rewards`, and those it holds.
  void ExpectEveryLineSaid(const std::string& block, const std::set<int>& rewards) {
    SCOPED_TRACE(block);
    LogCapture quiet;  // no game state here: the payments only log
    std::set<std::string> said, held;
    for (const StoryLine& l : def_->lines)
      if (l.block == block && l.speaker == "nika") held.insert(l.id);
    for (int reward : rewards) {
      DialogueHistory::Get().Clear();
      flowchart_->Load(def_);
      flowchart_->SetIntegerVariable("gameReward", reward);
      ASSERT_TRUE(flowchart_->ExecuteBlock(block));
      for (const DialogueLine& l : DialogueHistory::Get().lines()) said.insert(l.lineId);
    }
    std::vector<std::string> never;
    std::set_difference(held.begin(), held.end(), said.begin(), said.end(), std::back_inserter(never));
    EXPECT_EQ(never, std::vector<std::string>{}) << "rewards " << *rewards.begin() << ".." << *rewards.rbegin();
    EXPECT_FALSE(held.empty());
  }

  Engine engine_;
  std::shared_ptr<FlowchartDefinition> def_;
  Flowchart* flowchart_ = nullptr;
  int maxLevel_ = 0;
};

TEST_F(StoryReactionsTest, EveryReactionLineOfA2048RoundIsReachedByTheRewardsItsOutcomePays) {
  std::set<int> win = Rewards(Player::Human, WinScores(), maxLevel_);
  win.insert(RewardTable::Reward(PuzzleGame::Game2048, Player::None, 0, {}));  // the countdown ran out
  ExpectEveryLineSaid("Win", win);
  ExpectEveryLineSaid("Lose", Rewards(Player::AI, LossScores(), maxLevel_));
  ExpectEveryLineSaid("Surrendered", {RewardTable::SURRENDER_REWARD});
}

}  // namespace
}  // namespace pouty
