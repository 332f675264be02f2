// Minesweeper rules on small plain boards: counts, taps, the flood, flags and
// the end test with the reward it leads to. Rows read top down: '*' a mine,
// '.' a safe cell, 'F' a flag on a safe cell, 'M' a flagged mine, 'o' open.
#include "minigames/puzzles/sapper/sapper_rules.h"

#include <gtest/gtest.h>

#include <random>

#include "minigames/puzzles/reward_table.h"

namespace pouty {
namespace {

// Checks the minesweeper rules without any screen, on boards written as rows of text. The rules
// take a board and return a changed copy, so a test can run many taps against one constant board
// and compare the result with it. Two helpers turn boards back into text with '/' between rows:
// one prints the mines and neighbour counts whatever is open, the other what a player would see.
// The end test is followed through to the reward table, which turns its flag counts and the clock
// into a payment.
std::string States(const SapperBoard& b) {
  std::string s;
  for (int y = 0; y < b.height; ++y) {
    if (y) s += '/';
    for (int x = 0; x < b.width; ++x) {
      const SapperCellState& c = b.At(x, y);
      s += c.state < 0 ? '*' : static_cast<char>('0' + c.state);
    }
  }
  return s;
}

// What the player sees: '#' closed, 'F' flagged, digits open, 'X' a blown mine.
std::string Seen(const SapperBoard& b) {
  // The order of the tests in the long expression matters: a flag covers everything beneath it, a
  // closed cell hides its content, and the blown mine, -2, must be picked out before the general
  // test for a negative state.
  std::string s;
  for (int y = 0; y < b.height; ++y) {
    if (y) s += '/';
    for (int x = 0; x < b.width; ++x) {
      const SapperCellState& c = b.At(x, y);
      s += c.marked ? 'F' : c.hidden ? '#' : c.state == -2 ? 'X' : c.state < 0 ? '*' : static_cast<char>('0' + c.state);
    }
  }
  return s;
}

TEST(SapperRulesTest, CountsAreTheMinesAmongTheEightNeighbours) {
  // In the second row, the cell at (1, 1) touches the mines at (0, 0) and (2, 1) and so reads 2.
  EXPECT_EQ(States(SapperRules::FromRows({"*...", "..*.", "....", "...*"})), "*211/12*1/0122/001*");
  EXPECT_EQ(States(SapperRules::FromRows({"***", "*.*", "***"})), "***/*8*/***");
  // Drawn boards hold exactly the mines asked for, clamped to the cells.
  std::mt19937 rng(4);
  // The upper bound is exclusive for the caller but inclusive in the standard distribution, hence
  // hi - 1: draw(0, 81) yields 0 to 80. `lo` must be below `hi`.
  auto draw = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi - 1)(rng); };
  for (int mines : {0, 1, 10, 80, 81})
    EXPECT_EQ(SapperRules::Mines(SapperRules::Generate(9, 9, mines, draw)), mines);
  EXPECT_EQ(SapperRules::Mines(SapperRules::Generate(3, 3, 50, draw)), 9);
}

TEST(SapperRulesTest, TapsOpenOnlyClosedUnflaggedCellsAndReportWhatTheyFound) {
  const SapperBoard b = SapperRules::FromRows({"*F..", "o...", "...."});
  struct Case {
    int x, y;
    // Empty when the tap is refused, and then the returned board must equal the one passed in.
    std::optional<SapperStatus> status;
  };
  const Case cases[] = {
      {0, 0, SapperStatus::MINE}, {1, 1, SapperStatus::NONE},  {3, 2, SapperStatus::SUCCESS},
      {1, 0, std::nullopt},  // flagged
      {0, 1, std::nullopt},  // already open
      {-1, 0, std::nullopt}, {4, 0, std::nullopt}, {0, 3, std::nullopt},
  };
  for (const Case& c : cases) {
    const SapperTap t = SapperRules::Tap(b, c.x, c.y);
    EXPECT_EQ(t.status, c.status) << c.x << "," << c.y;
    if (!c.status) {
      EXPECT_EQ(t.board, b) << c.x << "," << c.y;
    }
  }
  // Tapping a mine marks that one as blown with -2, which tells it apart from the other mines on
  // the returned board.
  EXPECT_EQ(SapperRules::Tap(b, 0, 0).board.At(0, 0).state, -2);
}

TEST(SapperRulesTest, TheFloodOpensTheEmptyRegionAndItsBorderTakingFlagsButNeverAMine) {
  const SapperBoard b = SapperRules::FromRows({
      ".....",
      ".F...",
      "...**",
      "F..*.",
  });
  // Tap opens just the one cell; Flood then spreads from it, so it is given the board that Tap
  // returned.
  const SapperBoard opened = SapperRules::Flood(SapperRules::Tap(b, 0, 0).board, 0, 0);
  // The flood goes on from cells that read 0 and stops at numbered ones. The bottom right cell is
  // safe, but it touches three mines and no 0 cell, so it stays closed.
  EXPECT_EQ(Seen(opened), "00000/00122/002##/002##");
  for (const SapperCellState& c : opened.cells)
    if (c.state < 0) {
      EXPECT_TRUE(c.hidden) << "a mine was opened";
    }
  EXPECT_FALSE(opened.At(1, 1).marked) << "the flood takes flags off what it opens";
  EXPECT_FALSE(opened.At(0, 3).marked);
}

TEST(SapperRulesTest, FlagsToggleOnlyOnClosedCells) {
  const SapperBoard b = SapperRules::FromRows({"o*", ".."});
  EXPECT_FALSE(SapperRules::ToggleFlag(b, 0, 0)) << "an open cell";
  // Column 2 lies just outside this board of two columns; off the board the result is empty, as
  // for an open cell.
  EXPECT_FALSE(SapperRules::ToggleFlag(b, 2, 0));
  auto once = SapperRules::ToggleFlag(b, 1, 0);
  ASSERT_TRUE(once);
  EXPECT_TRUE(once->At(1, 0).marked);
  EXPECT_EQ(*SapperRules::ToggleFlag(*once, 1, 0), b);
}

TEST(SapperRulesTest, TheEndTestCountsTheFinalBoardAndTheRewardFollows) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    float time;
    bool over;
    Player winner;
    // `mined` is the number of flags standing on mines, despite the name openedMines it is
    // compared with: the case with one blown and two flagged mines expects 2.
    int mined, wrong;
    int reward;  // at level 0
  };
  const Case cases[] = {
      {"every mine flagged, two wrong flags", {"M..F", ".M..", "F..M"}, 100, true, Player::Human, 3, 2,
       (135 - 32) + 250},  // m + trunc(300 - 100 + 50)
      {"more wrong flags than right", {"MFFF", "FF..", "...*"}, 10, false, Player::None, 1, 5, 0},
      {"every safe cell open, no flag", {"*ooo", "oooo", "ooo*"}, 42, true, Player::Human, 0, 0, 50},
      {"a mine opened, the others flagged", {"XM..", "....", "...M"}, 50, true, Player::AI, 2, 0, 10 + 90},
      {"the clock past its limit counts the flags", {"M...", "....", "...*"}, 300.5f, true, Player::AI, 1, 0, 55},
      {"a mine missed and a cell closed", {"M...", "....", "...*"}, 299, false, Player::None, 1, 0, 0},
  };
  for (const Case& c : cases) {
    // A copy, because 'X' is this test's own mark for a blown mine. It is turned into '*' and the
    // mine is then tapped at row 0, so an 'X' must stand in the top row.
    std::vector<std::string> rows = c.rows;
    int blownX = -1;
    for (auto& r : rows)
      if (auto p = r.find('X'); p != std::string::npos) {
        r[p] = '*';
        blownX = static_cast<int>(p);
      }
    SapperBoard b = SapperRules::FromRows(rows);
    if (blownX >= 0) b = SapperRules::Tap(b, blownX, 0).board;
    const SapperEnd e = SapperRules::EndTest(b, c.time, 300);
    EXPECT_EQ(e.over, c.over) << c.name;
    // An undecided round has no payment, so the remaining columns of such a case are not compared.
    if (!c.over) continue;
    EXPECT_EQ(e.winner, c.winner) << c.name;
    EXPECT_EQ(e.openedMines, c.mined) << c.name;
    EXPECT_EQ(e.failedFlags, c.wrong) << c.name;
    RewardInputs in;
    in.time = c.time;
    in.partTime = 300;
    in.minedFlags = e.openedMines;
    in.wrongFlags = e.failedFlags;
    // For the first case, three right flags give 135 and two wrong ones take 32; the clock adds
    // 300 - 100 + 50 = 250, together 353.
    EXPECT_EQ(RewardTable::Reward(PuzzleGame::Minesweeper, e.winner, 0, in), c.reward) << c.name;
  }
  // Flagging every mine wins whatever else is flagged; the flag part of the
  // reward never goes below 0.
  const SapperBoard flagged = SapperRules::FromRows({"MFFF", "FFFF", "FFFM"});
  const SapperEnd e = SapperRules::EndTest(flagged, 10, 300);
  ASSERT_TRUE(e.over);
  EXPECT_EQ(e.winner, Player::Human);
  RewardInputs in;
  in.time = 10;
  in.partTime = 300;
  in.minedFlags = e.openedMines;
  in.wrongFlags = e.failedFlags;
  // Two right and ten wrong flags make 90 - 160 = -70, which counts as 0 and leaves the plain 50
  // of a win.
  EXPECT_EQ(RewardTable::Reward(PuzzleGame::Minesweeper, Player::Human, 0, in), 50) << "v < 0: no time bonus";
}

}  // namespace
}  // namespace pouty
