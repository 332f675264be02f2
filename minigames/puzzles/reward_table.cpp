/*
 * Computes the coins for a round as a sum of separately truncated terms, usually a share of the
 * relationship level plus a bonus from the round's figures. The sums stay in 64 bits until
 * Saturate narrows them. An outcome a game has no formula for breaks out of the switch, is logged
 * and pays 0.
 */
#include "minigames/puzzles/reward_table.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/saved_value.h"
#include "platform/engine/log.h"
#include "platform/engine/strings.h"

namespace pouty {
namespace {

int64_t T(float v) { return RewardTable::Trunc(v); }

// Clamps before the cast, since a plain narrowing of a larger value would not keep it.
int Saturate(int64_t v) {
  return static_cast<int>(
      std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Time bonus of the games that reward a quick win: trunc(limit - t + base)
// while time is left, else the base alone.
int64_t TimeBonus(float limit, float t, float base) {
  return limit - t > 0 ? T(limit - t + base) : static_cast<int64_t>(base);
}

}  // namespace

const char* PuzzleGameName(PuzzleGame game) {
  switch (game) {
    case PuzzleGame::Game2048: return "2048";
    case PuzzleGame::TicTacToe: return "tic-tac-toe";
    case PuzzleGame::Sudoku: return "sudoku";
    case PuzzleGame::Drench: return "drench";
    case PuzzleGame::Minesweeper: return "minesweeper";
    case PuzzleGame::Memory: return "memory";
    case PuzzleGame::ArithmeticQuiz: return "arithmetic quiz";
    case PuzzleGame::EyesGame: return "eyes game";
  }
  return "unknown game";
}

int RewardTable::Trunc(float v) { return TruncToInt(v); }

int64_t RewardTable::FlagScore(const RewardInputs& in) {
  // Widened before multiplying, so large counts cannot overflow. The score can be negative: 1
  // mined and 3 wrong flags give 45 - 48 = -3.
  return 45 * int64_t{in.minedFlags} - 16 * int64_t{in.wrongFlags};
}

int RewardTable::Reward(PuzzleGame game, Player winner, int relationLevel, const RewardInputs& in) {
  const float L = static_cast<float>(relationLevel);
  const float t = in.time;
  const float P = in.partTime;
  const int64_t warmth = T(L / 1.2f);  // the level's share of a win
  const int64_t half = T(L * 0.5f);    // ... of a loss
  const bool human = winner == Player::Human;
  const bool ai = winner == Player::AI;

  switch (game) {
    case PuzzleGame::Game2048: {
      const float S = static_cast<float>(in.score);
      // The clock counts down here, so time left adds to the score: 20 s and 1000 points give 1015
      // before the level's share.
      if (human) return Saturate(T(0.75f * t + S) + warmth);
      if (ai) return Saturate(T(std::sqrt(S * 0.5f)) + half);
      return 10;
    }
    case PuzzleGame::TicTacToe:
      if (human) return Saturate(TimeBonus(30.f, t, 20.f) + warmth);
      if (ai) return Saturate(half + 5);
      return Saturate(half + 10);
    case PuzzleGame::Sudoku:
      if (human) return Saturate(TimeBonus(P, t, 50.f) + warmth);
      if (ai) return Saturate(half + 20);
      break;
    case PuzzleGame::Drench: {
      const int64_t n = in.ownedCells;
      // The level factor is truncated before it is multiplied: level 10 gives 2 a cell, so 40
      // cells pay 110, while level 3 gives 0 and leaves the flat 30.
      if (human) return Saturate(n * T(L * 0.25f) + 30);
      if (ai) return Saturate(n * T(L / 14.f) + 10);
      return Saturate(n * T(L * 0.125f) + 20);
    }
    case PuzzleGame::Minesweeper: {
      const int64_t v = FlagScore(in);
      // Wrong flags can use up the flag score but not cut into the rest of the reward.
      const int64_t m = std::max<int64_t>(v, 0);
      if (human) {
        // Time left counts only with a positive flag score; otherwise the bonus is a flat 50.
        const int64_t bonus = (P - t > 0 && v > 0) ? T(P - t + 50.f) : 50;
        return Saturate(m + bonus + warmth);
      }
      if (ai) return Saturate(half + 10 + m);
      break;
    }
    case PuzzleGame::Memory:
      // At level 10, a win after 40 of 60 s pays 55 + 8 = 63.
      if (human) return Saturate(TimeBonus(P, t, 35.f) + warmth);
      if (ai) return Saturate(half + 10);
      break;
    case PuzzleGame::ArithmeticQuiz:
      // Winning or losing pays the same; only the right answers and the level count.
      if (human || ai) {
        const float s = static_cast<float>(in.rightAnswers);
        return Saturate(T(L / 1.5f) + T(1.8f * s * std::sqrt(s + 1.f) + s));
      }
      break;
    case PuzzleGame::EyesGame:
      if (human) return Saturate(int64_t{in.hits} * (T(L / 4.4f) + 5));
      if (ai) return Saturate(half + 10);
      break;
  }
  Log::Error(Cat("RewardTable: ", PuzzleGameName(game), " has no reward for a round without a winner; paying 0"));
  return 0;
}

}  // namespace pouty
