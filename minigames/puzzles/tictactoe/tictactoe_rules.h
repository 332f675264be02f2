// TicTacToeRules: the 3 x 3 board and how the character plays it, over a
// plain value the controller keeps and tests play without a scene.
//
// Cell i lies in row i / 3 and column i % 3. The character's preference:
// complete her own line, else block the player's threat (four times in
// five; the fifth time she lets it through, never plays that cell in the
// move and says so), else the centre, a corner, an edge, picking among a
// group by random keys in [0, 6) with ties kept in listed order.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "minigames/puzzles/player.h"

namespace pouty {

using TicTacToeBoard = std::array<Player, 9>;

// A uniform integer in [lo, hi): Random::Range in the game, a seeded
// generator in tests.
using TicTacToeDraw = std::function<int(int lo, int hi)>;

struct TicTacToeAIMove {
  int cell = -1;
  bool letThrough = false;  // a threat left unblocked: her Error line follows
};

class TicTacToeRules {
 public:
  static TicTacToeBoard Empty();
  static bool Inside(int cell) { return cell >= 0 && cell < 9; }
  static bool IsFree(const TicTacToeBoard& b, int cell) { return Inside(cell) && b[static_cast<size_t>(cell)] == Player::None; }

  // The board after `player` marks `cell`; nullopt for a taken or
  // out-of-range cell or for Player::None.
  static std::optional<TicTacToeBoard> Place(const TicTacToeBoard& b, Player player, int cell);

  // The free cell that completes a line of `player` (two of theirs, one
  // free), first in the lines' order; -1 when there is none.
  static int CanWin(const TicTacToeBoard& b, Player player);

  // Whether the round is over, and who won (None for a full board without
  // a line).
  static bool HasWinner(const TicTacToeBoard& b, Player* winner);

  // The character's choice; nullopt when the only free cell is the threat
  // she just decided to let through (she decides again next step).
  static std::optional<TicTacToeAIMove> ChooseAIMove(const TicTacToeBoard& b, const TicTacToeDraw& draw);

  // "XO./.../..." rows, X the player, O the character: test messages.
  static std::string ToString(const TicTacToeBoard& b);
  static TicTacToeBoard FromString(const std::string& rows);
};

}  // namespace pouty
