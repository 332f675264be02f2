// The arithmetic quiz's rules on plain rounds: what a task shows against what
// it keeps as the answer, how the chains grow, the answer row, answers by
// button, and the end table.
#include "minigames/puzzles/math_quiz/math_quiz_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "minigames/puzzles/math_quiz/util.h"

namespace pouty {
namespace {

// The task text read as a person would: "1+1-0+1=?" is 3. Also counts the
// terms after the leading 1+1 or 1-1.
struct Reading {
  int value = 0;
  int terms = 0;
  bool wellFormed = false;
};

Reading Read(const std::string& task) {
  Reading r;
  if (task.size() < 5 || task.substr(task.size() - 2) != "=?" || task[0] != '1') return r;
  r.value = 1;
  int signs = 0;
  for (size_t i = 1; i + 2 < task.size(); i += 2) {
    const char sign = task[i], digit = task[i + 1];
    if ((sign != '+' && sign != '-') || (digit != '0' && digit != '1')) return r;
    r.value += (sign == '+' ? 1 : -1) * (digit - '0');
    ++signs;
  }
  r.terms = signs - 1;
  r.wellFormed = task[2] == '1';
  return r;
}

TEST(MathQuizRulesTest, TheShownTaskAddsUpToTheKeptAnswerWhichIsAlwaysOnTheRow) {
  for (int buttons : {4, 6})
    for (uint32_t seed = 1; seed <= 300; ++seed) {
      DealRandom random(seed);
      MathQuizRound r = MathQuizRules::NewRound(buttons, random);
      r.score.Value(static_cast<int>(seed % 12));
      MathQuizRules::GenerateTask(r, buttons, random);
      const Reading read = Read(r.task);
      ASSERT_TRUE(read.wellFormed) << r.task;
      EXPECT_EQ(read.value, r.GOODANSWER) << r.task << ", seed " << seed;
      EXPECT_EQ(read.terms, MathQuizRules::TermCount(r.score.Value())) << r.task;
      ASSERT_EQ(static_cast<int>(r.options.size()), buttons);
      std::vector<int> row = r.options;
      std::sort(row.begin(), row.end());
      for (size_t i = 1; i < row.size(); ++i) EXPECT_EQ(row[i], row[i - 1] + 1) << "consecutive, seed " << seed;
      EXPECT_GE(r.GOODANSWER, row.front()) << seed;
      EXPECT_LE(r.GOODANSWER, row.front() + 3) << "the row starts at most 3 below the answer, seed " << seed;
    }
}

TEST(MathQuizRulesTest, ChainsGrowWithTheScore) {
  const std::pair<int, int> cases[] = {{0, 4}, {2, 4}, {3, 5}, {4, 5}, {5, 6}, {7, 6}, {8, 7}, {10, 8}};
  for (auto [score, terms] : cases) EXPECT_EQ(MathQuizRules::TermCount(score), terms) << score;
}

TEST(MathQuizRulesTest, AnswersAreJudgedByButtonAgainstTheKeptAnswer) {
  DealRandom random(3);
  MathQuizRound r = MathQuizRules::NewRound(4, random);
  const int right = static_cast<int>(std::find(r.options.begin(), r.options.end(), r.GOODANSWER) - r.options.begin());
  const int wrong = (right + 1) % 4;
  for (int off : {-1, 4, 99}) EXPECT_EQ(MathQuizRules::Answer(r, off), MathAnswer::Ignored) << off;
  EXPECT_EQ(MathQuizRules::Answer(r, wrong), MathAnswer::Wrong);
  EXPECT_EQ(r.fails.Value(), 1);
  EXPECT_FLOAT_EQ(r.time, MathQuizRound::PART_TIME);
  EXPECT_EQ(MathQuizRules::Answer(r, right), MathAnswer::Right);
  EXPECT_EQ(r.score.Value(), 1);
  EXPECT_FLOAT_EQ(r.time, MathQuizRound::PART_TIME + 5);

  // After the outcome the shown task takes one more answer, then no more.
  r.decided = true;
  EXPECT_EQ(MathQuizRules::Answer(r, right), MathAnswer::Right);
  EXPECT_EQ(MathQuizRules::Answer(r, right), MathAnswer::Ignored);
  EXPECT_EQ(r.score.Value(), 2);
}

TEST(MathQuizRulesTest, TheEndTable) {
  struct Case {
    float time;
    int score, fails;
    Player outcome;
  };
  const Case cases[] = {
      {5, 12, 2, Player::None},    // ten right and a running clock go on
      {5, 0, 3, Player::AI},       // the third wrong answer loses at once
      {5, 15, 3, Player::AI},      // ... whatever the score
      {0, 10, 0, Player::Human},   // ten right when the clock runs out win
      {-0.01f, 10, 2, Player::Human},
      {0, 9, 0, Player::AI},       // nine do not
      {0, 10, 3, Player::AI},
  };
  for (const Case& c : cases) {
    MathQuizRound r;
    r.time = c.time;
    r.score.Value(c.score);
    r.fails.Value(c.fails);
    EXPECT_EQ(MathQuizRules::EndTest(r), c.outcome) << c.time << " s, " << c.score << " right, " << c.fails << " wrong";
  }
}

TEST(MathQuizRulesTest, TheShuffleIsASeededPermutation) {
  const std::vector<int> start{0, 1, 2, 3, 4, 5, 6};
  DealRandom ra(8), rb(8), many(9);
  std::vector<int> a = start;
  Util::Shuffle(a, ra);
  std::vector<int> b = start;
  Util::Shuffle(b, rb);
  EXPECT_EQ(a, b);
  EXPECT_TRUE(std::is_permutation(a.begin(), a.end(), start.begin()));
  // Every item can end anywhere: over many shuffles each lands in each place.
  std::vector<std::vector<int>> seen(start.size(), std::vector<int>(start.size(), 0));
  for (int i = 0; i < 2000; ++i) {
    std::vector<int> v = start;
    Util::Shuffle(v, many);
    for (size_t at = 0; at < v.size(); ++at) ++seen[static_cast<size_t>(v[at])][at];
  }
  for (const auto& item : seen)
    for (int n : item) EXPECT_GT(n, 150) << "about 2000 / 7 each";
}

}  // namespace
}  // namespace pouty
