// Tic-tac-toe rules on plain boards: the line tests in their own orders and
// Nika's choice with scripted and seeded draws. Boards read row by row, X the
// player, O Nika.
#include "minigames/puzzles/tictactoe/tictactoe_rules.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace pouty {
namespace {

TicTacToeBoard B(const char* rows) { return TicTacToeRules::FromString(rows); }

// Draws from a list, then the fallback: the key draws of a group and the
// block roll are scripted in the order the rules make them.
TicTacToeDraw Script(std::vector<int> values, int fallback = 0) {
  auto queue = std::make_shared<std::vector<int>>(std::move(values));
  return [queue, fallback](int lo, int hi) {
    if (queue->empty()) return fallback;
    int v = queue->front();
    queue->erase(queue->begin());
    EXPECT_GE(v, lo);
    EXPECT_LT(v, hi);
    return v;
  };
}

TEST(TicTacToeRulesTest, CanWinFindsTheFreeCellOfTheFirstOpenLine) {
  struct Case {
    const char* board;
    Player who;
    int cell;
  };
  const Case cases[] = {
      {"XX./.../...", Player::Human, 2},
      {"XX./.../...", Player::AI, -1},
      {"XXO/.../...", Player::Human, -1},   // the line is blocked
      {"X../X../...", Player::Human, 6},    // a column
      {"X.X/.../X..", Player::Human, 3},    // column (0,3,6) before row (0,1,2)
      {"O../.../..O", Player::AI, 4},       // a diagonal
      {"O.O/.O./...", Player::AI, 1},       // row (0,1,2) before the diagonals
      {"O.O/.../O.O", Player::AI, 3},       // columns first: (0,3,6)
      {"X.O/.X./O..", Player::Human, 8},    // (0,4,8)
      {"..O/.O./...", Player::AI, 6},       // (2,4,6)
      {"O../.O./..O", Player::AI, -1},      // already a line, no free cell
  };
  for (const Case& c : cases)
    EXPECT_EQ(TicTacToeRules::CanWin(B(c.board), c.who), c.cell) << c.board;
  // Both diagonals open at once: CanWin takes (0, 4, 8) first.
  EXPECT_EQ(TicTacToeRules::CanWin(B(".../.O./OXO"), Player::AI), 0);
}

TEST(TicTacToeRulesTest, HasWinnerSeesLinesAndFullBoards) {
  struct Case {
    const char* board;
    bool over;
    Player winner;
  };
  const Case cases[] = {
      {".../.../...", false, Player::None}, {"XXX/OO./...", true, Player::Human},
      {"O../O../O..", true, Player::AI},    {"..X/.X./X..", true, Player::Human},
      {"XOX/XOO/OXX", true, Player::None},  {"XOX/XOO/OX.", false, Player::None},
      {"XOX/OXO/OXX", true, Player::Human},  // full and a line: the line wins
  };
  for (const Case& c : cases) {
    Player w = Player::AI == c.winner ? Player::Human : Player::AI;  // anything else
    EXPECT_EQ(TicTacToeRules::HasWinner(B(c.board), &w), c.over) << c.board;
    if (c.over) {
      EXPECT_EQ(w, c.winner) << c.board;
    }
  }
}

TEST(TicTacToeRulesTest, PlaceRefusesTakenAndOutOfRangeCells) {
  const TicTacToeBoard b = B("X../.../...");
  EXPECT_FALSE(TicTacToeRules::Place(b, Player::AI, 0));
  EXPECT_FALSE(TicTacToeRules::Place(b, Player::AI, -1));
  EXPECT_FALSE(TicTacToeRules::Place(b, Player::AI, 9));
  EXPECT_FALSE(TicTacToeRules::Place(b, Player::None, 4));
  ASSERT_TRUE(TicTacToeRules::Place(b, Player::AI, 4));
  EXPECT_EQ(TicTacToeRules::ToString(*TicTacToeRules::Place(b, Player::AI, 4)), "X../.O./...");
}

TEST(TicTacToeRulesTest, SheWinsBeforeBlockingAndBlocksFourTimesInFive) {
  // Her own line and the player's threat both open: she completes hers.
  auto m = TicTacToeRules::ChooseAIMove(B("XX./OO./X.."), Script({9}));
  ASSERT_TRUE(m);
  EXPECT_EQ(m->cell, 5);
  EXPECT_FALSE(m->letThrough);
  // A threat: a roll under 8 blocks it.
  for (int roll : {0, 7}) {
    m = TicTacToeRules::ChooseAIMove(B("XX./.O./..."), Script({roll}));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->cell, 2) << roll;
    EXPECT_FALSE(m->letThrough);
  }
}

TEST(TicTacToeRulesTest, ByPreferenceCentreThenCornerThenEdgeWithKeyedTies) {
  struct Case {
    const char* board;
    std::vector<int> draws;
    int cell;
  };
  const Case cases[] = {
      {".../.../...", {5}, 4},                  // the centre, whatever its key
      {".../.X./...", {0, 3, 3, 3, 1}, 8},      // corners keyed 3,3,3,1: corner 8
      {".../.X./...", {2, 2, 2, 2, 2}, 0},        // equal keys keep the listed order
      {"X.O/.X./O.X", {0, 0, 0, 0, 0, 4, 4, 1, 4}, 5},  // corners full: edges keyed, 5 first
  };
  for (const Case& c : cases) {
    auto m = TicTacToeRules::ChooseAIMove(B(c.board), Script(c.draws));
    ASSERT_TRUE(m) << c.board;
    EXPECT_EQ(m->cell, c.cell) << c.board;
  }
}

TEST(TicTacToeRulesTest, ALetThroughThreatIsNeverPlayedThatMove) {
  // Seeded runs over boards with one threat: whenever the roll lets it
  // through, her cell is another one and the move says so.
  const char* boards[] = {"XX./.O./...", ".../XX./O..", "X../.X./O..", "O.X/.X./..."};
  std::mt19937 rng(20);
  int letThrough = 0;
  for (int run = 0; run < 400; ++run)
    for (const char* board : boards) {
      const TicTacToeBoard b = B(board);
      const int threat = TicTacToeRules::CanWin(b, Player::Human);
      ASSERT_GE(threat, 0) << board;
      auto m = TicTacToeRules::ChooseAIMove(b, [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi - 1)(rng); });
      ASSERT_TRUE(m) << board;
      ASSERT_TRUE(TicTacToeRules::IsFree(b, m->cell)) << board;
      if (m->letThrough) {
        ++letThrough;
        EXPECT_NE(m->cell, threat) << board;
      } else if (TicTacToeRules::CanWin(b, Player::AI) < 0) {
        EXPECT_EQ(m->cell, threat) << board;
      }
    }
  EXPECT_GT(letThrough, 0) << "the seeded runs never let a threat through";
  // Only the threat is free: she does not move this step.
  EXPECT_FALSE(TicTacToeRules::ChooseAIMove(B("XOX/OOX/XX."), Script({9})));
}

}  // namespace
}  // namespace pouty
