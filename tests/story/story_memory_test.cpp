// Nika's memory as the shipped story keeps it: the start flowchart's
// Remember block and the 2048 flowchart's Record block, run against the real
// save store with the device clock pinned. Every visit reloads the flowchart,
// so whatever carries over has gone through the save file.
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/paths.h"
#include "platform/story/dialogue_history.h"
#include "story/game_commands.h"
#include "tests/core/game_world.h"

namespace pouty {
namespace {

using testing::GameWorld;
namespace fs = std::filesystem;

const fs::path kStory = fs::path(POUTY_SOURCE_DIR) / "content" / "story";

// Local time `days` after a fixed date, at hour:minute, so that "the same
// day" and "the next day" mean calendar days in whatever zone the test runs.
int64_t Local(int days, int hour, int minute = 0) {
  std::tm t{};
  t.tm_year = 2027 - 1900;
  t.tm_mon = 2;
  t.tm_mday = 1 + days;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_isdst = -1;
  return static_cast<int64_t>(std::mktime(&t));
}

class StoryMemoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGameStoryCommands();
    start_ = Add("start");
    game_ = Add("game2048");
    ASSERT_TRUE(w_.Start());
  }

  Flowchart* Add(const std::string& name) {
    Diagnostics diag;
    auto def = LoadFlowchartFile(kStory / (name + ".yaml"), diag);
    EXPECT_TRUE(def && diag.ok()) << diag.Format();
    defs_.push_back(def);
    GameObject* story = w_.main->Find("Story");
    auto* f = story->CreateChild(name)->AddComponent<Flowchart>();
    f->Load(def);
    return f;
  }

  // A start of play at `when`: the flowchart as freshly loaded, then Remember.
  void Visit(int64_t when) {
    Time::SetUnixTime(when);
    start_->Load(defs_[0]);
    ASSERT_TRUE(start_->ExecuteBlock("Remember"));
    w_.Frames(1);
  }

  // A finished 2048 round at `when` paying `reward` through `block`.
  void Round(int64_t when, const char* block, int reward) {
    Time::SetUnixTime(when);
    game_->Load(defs_[1]);
    game_->SetIntegerVariable("gameReward", reward);
    ASSERT_TRUE(game_->ExecuteBlock(block));
    w_.Frames(1);
  }

  int Int(const char* v) const { return start_->GetIntegerVariable(v); }

  GameWorld w_;
  std::vector<std::shared_ptr<FlowchartDefinition>> defs_;
  Flowchart* start_ = nullptr;
  Flowchart* game_ = nullptr;
};

TEST_F(StoryMemoryTest, VisitsDaysAwayAndTheDailyStreakFollowTheCalendarAndTheSaveFile) {
  struct Case {
    const char* what;
    int64_t when;
    int daysAway, visits, streak;
  } cases[] = {
      {"a first visit", Local(0, 12), -1, 1, 1},
      {"the same day, later", Local(0, 23, 30), 0, 2, 1},
      {"the next day, only hours later", Local(1, 0, 30), 1, 3, 2},
      {"the day after", Local(2, 20), 1, 4, 3},
      {"the same day again", Local(2, 21), 0, 5, 3},
      {"after three days", Local(5, 9), 3, 6, 1},
      {"the next day", Local(6, 9), 1, 7, 2},
      {"after three weeks", Local(27, 12), 21, 8, 1},
      {"the clock set back a day", Local(26, 12), 0, 9, 1},
      {"and on from there", Local(27, 12), 1, 10, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Visit(c.when);
    EXPECT_EQ(Int("daysAway"), c.daysAway);
    EXPECT_EQ(Int("visits"), c.visits);
    EXPECT_EQ(Int("streak"), c.streak);
    EXPECT_EQ(w_.Saved("_memory.visits"), c.visits);
    EXPECT_EQ(w_.Saved("_memory.streak"), c.streak);
  }
}

TEST_F(StoryMemoryTest, RoundsKeepTheLastGameItsOutcomeTheTalliesAndTheBiggestReward) {
  struct Case {
    const char* block;
    int reward;
    const char* outcome;
    int wins, losses, biggest;
    bool record;
  } cases[] = {
      {"Win", 185, "win", 1, 0, 185, true},
      {"Lose", 6, "lose", 1, 1, 185, false},
      {"Win", 10, "timeout", 1, 1, 185, false},  // the countdown ran out
      {"Surrendered", -5, "surrender", 1, 2, 185, false},
      {"Win", 170, "win", 2, 2, 185, false},
      {"Win", 199, "win", 3, 2, 199, true},
  };
  int day = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.block << " " << c.reward);
    Round(Local(day++, 15), c.block, c.reward);
    EXPECT_EQ(w_.run.save->GetString("_memory.lastGame", ""), "2048");
    EXPECT_EQ(w_.run.save->GetString("_memory.lastOutcome", ""), c.outcome);
    EXPECT_EQ(w_.run.save->GetInt("_memory.wins.2048", 0), c.wins);
    EXPECT_EQ(w_.run.save->GetInt("_memory.losses.2048", 0), c.losses);
    EXPECT_EQ(w_.Saved("_memory.biggestReward"), c.biggest);
    EXPECT_EQ(game_->GetBooleanVariable("newRecord"), c.record);
  }
  // The start flowchart reads it all back, and how long ago the last round was.
  Visit(Local(day + 1, 10));
  EXPECT_EQ(start_->GetStringVariable("lastOutcome"), "win");
  EXPECT_EQ(Int("wins2048"), 3);
  EXPECT_EQ(Int("losses2048"), 2);
  EXPECT_EQ(Int("biggestReward"), 199);
  EXPECT_EQ(Int("gameDaysAgo"), 2);
}

}  // namespace
}  // namespace pouty
