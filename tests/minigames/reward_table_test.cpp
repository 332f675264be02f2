/*
 * Pins the reward table to worked figures, one row for each game, outcome and level of interest.
 * Small builders fill just the inputs that a game reads and leave the rest at their defaults, and
 * one loop passes each row to RewardTable::Reward. Two more tests cover the edges: games that
 * cannot end without a winner, and inputs too large for an int.
 */
#include "minigames/puzzles/reward_table.h"

#include <gtest/gtest.h>

#include "platform/engine/log.h"

namespace pouty {
namespace {

using G = PuzzleGame;
using P = Player;

struct RewardCase {
  const char* name;
  PuzzleGame game;
  Player winner;
  // Several wins add level / 1.2f cut to a whole number, and the division must stay in single
  // precision. There 6 / 1.2f rounds to exactly 5, while 18 / 1.2f lands just under 15 and gives
  // 14. In double the first would fall just below 5 and pay 4.
  int level;
  RewardInputs in;
  int reward;
};

// The meaning of time depends on the game: seconds left for 2048, seconds played for the others
// that use a clock. partTime is the limit that played time is set against, as in sudoku, where 300
// - 100.25 pays 199, plus 50 and 5 for level 6, giving 254.
RewardInputs Clock(float time, float partTime = 0) {
  RewardInputs in;
  in.time = time;
  in.partTime = partTime;
  return in;
}
// A win pays three quarters of the seconds left, cut to a whole number, plus the score and the
// level part. With 10 seconds, score 30 and level 6 that is 7 + 30 + 5 = 42. A loss or a timeout
// ignores time and score.
RewardInputs Score2048(float secondsLeft, int score) {
  RewardInputs in = Clock(secondsLeft);
  in.score = score;
  return in;
}
RewardInputs Cells(int n) {
  RewardInputs in;
  in.ownedCells = n;
  return in;
}
// Ten mined and two wrong flags are worth 450 - 32 = 418. A win at 120 of 300 seconds adds 180,
// then 50 and 5 for level 6, making 653. When the flags come out negative, the win pays only the
// 50 and the level part, without the time bonus.
RewardInputs Flags(int mined, int wrong, float t) {
  RewardInputs in = Clock(t, 300);
  in.minedFlags = mined;
  in.wrongFlags = wrong;
  return in;
}
RewardInputs Answers(int s) {
  RewardInputs in;
  in.rightAnswers = s;
  return in;
}
RewardInputs Hits(int h) {
  RewardInputs in;
  in.hits = h;
  return in;
}

// Times are given outright, as the round clock would stand at End; summing
// 0.02 s steps would add float drift the figures do not have.
const RewardCase kCases[] = {
    // 2048: T seconds left, S round score.
    {"2048 win, L 0", G::Game2048, P::Human, 0, Score2048(100.5f, 20), 95},
    {"2048 win, L 6: 6 / 1.2f truncates to 5", G::Game2048, P::Human, 6, Score2048(10, 30), 42},
    {"2048 win, L 18: 18 / 1.2f truncates to 14", G::Game2048, P::Human, 18, Score2048(0.4f, 3), 17},
    {"2048 win, L 1 adds nothing", G::Game2048, P::Human, 1, Score2048(0, 0), 0},
    {"2048 loss, L 5", G::Game2048, P::AI, 5, Score2048(50, 50), 7},
    {"2048 loss, L 1", G::Game2048, P::AI, 1, Score2048(0, 7), 1},
    {"2048 countdown out", G::Game2048, P::None, 20, Score2048(0, 500), 10},
    // Tic-tac-toe: t seconds played.
    {"tic-tac-toe win after 12 s, L 5", G::TicTacToe, P::Human, 5, Clock(12), 42},
    {"tic-tac-toe win at once, L 6", G::TicTacToe, P::Human, 6, Clock(0), 55},
    {"tic-tac-toe win at once, L 18", G::TicTacToe, P::Human, 18, Clock(0), 64},
    {"tic-tac-toe win after 30 s", G::TicTacToe, P::Human, 5, Clock(30), 24},
    {"tic-tac-toe loss, L 5", G::TicTacToe, P::AI, 5, Clock(8), 7},
    {"tic-tac-toe draw, L 5", G::TicTacToe, P::None, 5, Clock(8), 12},
    // Sudoku: P = 300.
    {"sudoku win, L 6", G::Sudoku, P::Human, 6, Clock(100.25f, 300), 254},
    {"sudoku win at the limit", G::Sudoku, P::Human, 6, Clock(300, 300), 55},
    {"sudoku loss, L 7", G::Sudoku, P::AI, 7, Clock(300, 300), 23},
    // Drench: n cells owned.
    {"drench win, L 9", G::Drench, P::Human, 9, Cells(120), 270},
    {"drench loss, L 28", G::Drench, P::AI, 28, Cells(100), 210},
    {"drench loss, L 27", G::Drench, P::AI, 27, Cells(100), 110},
    {"drench tie, L 16", G::Drench, P::None, 16, Cells(112), 244},
    {"drench tie, L 7", G::Drench, P::None, 7, Cells(112), 20},
    // Minesweeper: P = 300; v = 45 x mined flags - 16 x wrong flags.
    {"minesweeper win with flags", G::Minesweeper, P::Human, 6, Flags(10, 2, 120), 653},
    {"minesweeper win, flags worth less than nothing", G::Minesweeper, P::Human, 6, Flags(0, 3, 10), 55},
    {"minesweeper win after the limit", G::Minesweeper, P::Human, 0, Flags(10, 0, 301), 500},
    {"minesweeper loss keeps the flag score", G::Minesweeper, P::AI, 5, Flags(3, 1, 50), 131},
    {"minesweeper loss, negative flags", G::Minesweeper, P::AI, 5, Flags(0, 2, 50), 12},
    // Memory: P = 60.
    {"memory win, L 12", G::Memory, P::Human, 12, Clock(20.5f, 60), 84},
    {"memory win after the limit", G::Memory, P::Human, 0, Clock(61, 60), 35},
    {"memory loss, L 3", G::Memory, P::AI, 3, Clock(61, 60), 11},
    // Arithmetic quiz: both outcomes pay the same.
    {"quiz win, 10 right, L 3", G::ArithmeticQuiz, P::Human, 3, Answers(10), 71},
    {"quiz loss, 4 right", G::ArithmeticQuiz, P::AI, 0, Answers(4), 20},
    {"quiz loss, none right", G::ArithmeticQuiz, P::AI, 0, Answers(0), 0},
    // Eyes game: h hits.
    {"eyes win, 14 hits, L 9", G::EyesGame, P::Human, 9, Hits(14), 98},
    {"eyes win, 20 hits, L 0", G::EyesGame, P::Human, 0, Hits(20), 100},
    {"eyes loss, L 9", G::EyesGame, P::AI, 9, Hits(3), 14},
};

TEST(RewardTableTest, PaysPerGameOutcomeAndLevel) {
  for (const RewardCase& c : kCases)
    EXPECT_EQ(RewardTable::Reward(c.game, c.winner, c.level, c.in), c.reward) << c.name;
}

// 2048, tic-tac-toe and drench are not in this list because they do pay for a round without a
// winner. The level and the right answers passed in are not zero, so a result of 0 shows that they
// were ignored.
TEST(RewardTableTest, NoWinnerWhereTheGameAlwaysHasOneLogsAndPaysNothing) {
  for (PuzzleGame g : {G::Sudoku, G::Minesweeper, G::Memory, G::ArithmeticQuiz, G::EyesGame}) {
    // A new capture for each game, so that the message logged for one cannot satisfy the check for
    // the next.
    LogCapture log;
    EXPECT_EQ(RewardTable::Reward(g, P::None, 10, Answers(5)), 0) << PuzzleGameName(g);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no reward for a round without a winner")) << PuzzleGameName(g);
  }
}

TEST(RewardTableTest, HugeInputsSaturateInsteadOfWrapping) {
  RewardInputs in = Hits(2'000'000'000);
  // At level 0 a hit pays 5, so the true figure is 10,000,000,000. It has to be computed in a
  // wider type and then held at the largest int.
  EXPECT_EQ(RewardTable::Reward(G::EyesGame, P::Human, 0, in), 2147483647);
  in = Flags(0, 2'000'000'000, 0);
  // The flag score itself is not clamped: 16 times two billion needs 64 bits. Only the reward
  // drops the negative part, leaving the 50 for a win at level 0.
  EXPECT_EQ(RewardTable::FlagScore(in), -32'000'000'000LL);
  EXPECT_EQ(RewardTable::Reward(G::Minesweeper, P::Human, 0, in), 50);
  EXPECT_EQ(RewardTable::SURRENDER_REWARD, -5);
}

}  // namespace
}  // namespace pouty
