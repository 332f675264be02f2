// RewardTable: the coins a finished puzzle round pays, for all eight puzzle
// games, from the outcome, the relationship level at the end of the round
// and the round's own figures. A pure function: controllers fill
// RewardInputs, write the result into "gameReward" and run the outcome block.
//
// The terms are single-precision and each is truncated toward zero on its
// own before the integer sums, which is what the published figures assume:
// trunc(6 / 1.2f) is 5 (it would be 4 in double precision), trunc(18 / 1.2f)
// is 14. Truncation saturates at the int range and takes NaN to 0, and the
// integer sums are taken in 64 bits and saturated, so no input can overflow.
#pragma once

#include <cstdint>

#include "minigames/puzzles/player.h"

namespace pouty {

enum class PuzzleGame : int32_t {
  Game2048,
  TicTacToe,
  Sudoku,
  Drench,
  Minesweeper,
  Memory,
  ArithmeticQuiz,
  EyesGame,
};

// Only the fields a game's formula reads matter; the rest are ignored.
struct RewardInputs {
  float time = 0;        // the round clock: seconds left in 2048, seconds played elsewhere
  float partTime = 0;    // the time limit of the games whose clock counts up
  int score = 0;         // 2048: the round score
  int ownedCells = 0;    // drench: the player's territory at the end
  int minedFlags = 0;    // minesweeper: flags on a mine
  int wrongFlags = 0;    // minesweeper: flags on a safe cell
  int rightAnswers = 0;  // arithmetic quiz
  int hits = 0;          // eyes game
};

class RewardTable {
 public:
  static constexpr int SURRENDER_REWARD = -5;

  // winner None is the no-winner column (2048's countdown, a tic-tac-toe
  // draw, a drench tie). For the games that always have a winner it cannot
  // happen; it logs an error and pays 0.
  static int Reward(PuzzleGame game, Player winner, int relationLevel, const RewardInputs& in);

  // The one float-to-int conversion of every reward term: truncated toward
  // zero, saturated at the int range, NaN as 0 (the masked numbers' own).
  static int Trunc(float v);

  // Minesweeper's flag score v: 45 per flagged mine, -16 per wrong flag.
  static int64_t FlagScore(const RewardInputs& in);
};

const char* PuzzleGameName(PuzzleGame game);

}  // namespace pouty
