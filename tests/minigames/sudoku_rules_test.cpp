// Sudoku rules on plain boards: the generated puzzles over many seeds, the
// digits a cell is offered and what pressing one does.
#include "minigames/puzzles/sudoku/sudoku_rules.h"

#include <gtest/gtest.h>

#include <random>

namespace pouty {
namespace {

TEST(SudokuRulesTest, GeneratedPuzzlesAreValidWithFourBlanksInEveryRow) {
  EXPECT_TRUE(SudokuRules::IsValid(SudokuRules::Base()));
  EXPECT_TRUE(SudokuRules::IsFull(SudokuRules::Base()));
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    std::mt19937 rng(seed);
    const SudokuBoard b = SudokuRules::Generate([&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi - 1)(rng); });
    ASSERT_TRUE(SudokuRules::IsValid(b)) << seed << " " << SudokuRules::ToString(b);
    for (int r = 0; r < 9; ++r) {
      int blanks = 0;
      for (int c = 0; c < 9; ++c) {
        const size_t i = static_cast<size_t>(r * 9 + c);
        EXPECT_EQ(b.given[i], b.num[i] != 0) << seed << " cell " << i;
        blanks += b.given[i] ? 0 : 1;
      }
      EXPECT_EQ(blanks, SudokuRules::kBlanksPerRow) << seed << " row " << r;
    }
    // Every blank can take its digit back: the offer always includes one.
    for (int i = 0; i < 81; ++i) {
      if (b.given[static_cast<size_t>(i)]) continue;
      const SudokuDigits d = SudokuRules::Enabled(b, i);
      EXPECT_NE(std::count(d.begin() + 1, d.end(), true), 0) << seed << " cell " << i;
    }
  }
}

TEST(SudokuRulesTest, ACellIsOfferedTheDigitsFreeInItsRowColumnAndBoxAndItsOwn) {
  SudokuBoard b;
  b.given.fill(false);
  // Row 0: 1 2 . | . . . | . . 9; column 0 below: 3 at row 4; box 0 holds 5.
  b.num[0] = 1, b.num[1] = 2, b.num[8] = 9, b.num[36] = 3, b.num[20] = 5;
  struct Case {
    int cell;
    std::vector<int> offered;
  };
  const Case cases[] = {
      {2, {3, 4, 6, 7, 8}},        // row 0 (1 2 9), column 2 and box 0 (5); the 3 is in column 0
      {0, {1, 4, 6, 7, 8}},        // its own 1 again, not 2 5 9 3
      {80, {1, 2, 3, 4, 5, 6, 7, 8}},
  };
  for (const Case& c : cases) {
    const SudokuDigits d = SudokuRules::Enabled(b, c.cell);
    std::vector<int> got;
    for (int k = 1; k <= 9; ++k)
      if (d[static_cast<size_t>(k)]) got.push_back(k);
    EXPECT_EQ(got, c.offered) << "cell " << c.cell;
  }
}

TEST(SudokuRulesTest, PressingADigitEntersReplacesOrClearsAndRefusesTheRest) {
  SudokuBoard b = SudokuRules::Base();
  b.given[10] = false;
  b.num[10] = 0;
  SudokuDigits all;
  all.fill(true);
  SudokuDigits none{};
  struct Case {
    int cell, num;
    const SudokuDigits* enabled;
    std::optional<int> after;  // the cell's digit, nullopt: refused
  };
  const Case cases[] = {
      {10, 5, &all, 5}, {10, 5, &none, std::nullopt}, {0, 1, &all, std::nullopt},  // a given
      {10, 0, &all, std::nullopt}, {10, 10, &all, std::nullopt}, {-1, 1, &all, std::nullopt}, {81, 1, &all, std::nullopt},
  };
  for (const Case& c : cases) {
    auto next = SudokuRules::Enter(b, c.cell, c.num, *c.enabled);
    ASSERT_EQ(next.has_value(), c.after.has_value()) << c.cell << " " << c.num;
    if (next) {
      EXPECT_EQ(next->num[static_cast<size_t>(c.cell)], *c.after);
    }
  }
  auto five = SudokuRules::Enter(b, 10, 5, all);
  auto seven = SudokuRules::Enter(*five, 10, 7, all);
  EXPECT_EQ(seven->num[10], 7) << "another digit replaces";
  EXPECT_EQ(SudokuRules::Enter(*seven, 10, 7, all)->num[10], 0) << "the same digit clears";
}

}  // namespace
}  // namespace pouty
