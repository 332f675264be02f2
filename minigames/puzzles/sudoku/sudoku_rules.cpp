/*
 * Builds puzzles and applies the sudoku rules as functions over a board value, with no state of
 * its own. Generate takes the grid from Base, shuffles it and blanks cells. In play, Enabled works
 * out which digits a cell can take, and its result goes back into Enter, which checks the digit
 * against that array and not against the board. The array must therefore come from the same cell.
 */
#include "minigames/puzzles/sudoku/sudoku_rules.h"

#include <utility>

namespace pouty {
namespace {

size_t At(int row, int col) { return static_cast<size_t>(row * 9 + col); }

void SwapColumns(SudokuBoard& b, int c1, int c2) {
  for (int r = 0; r < 9; ++r) std::swap(b.num[At(r, c1)], b.num[At(r, c2)]);
}

void SwapRows(SudokuBoard& b, int r1, int r2) {
  for (int c = 0; c < 9; ++c) std::swap(b.num[At(r1, c)], b.num[At(r2, c)]);
}

}  // namespace

SudokuBoard SudokuRules::Base() {
  SudokuBoard b;
  // Each row shifts the one above by 3, and each new band by 1 more: rows 0 to 3 start with 1, 4,
  // 7 and 2. The 3 keeps boxes free of repeats, the r / 3 does so for columns.
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) b.num[At(r, c)] = ((3 * r + r / 3 + c) % 9) + 1;
  b.given.fill(true);
  return b;
}

SudokuBoard SudokuRules::Generate(const SudokuDraw& draw) {
  SudokuBoard b = Base();
  // A swap inside a band moves columns within the same boxes, so the grid stays valid. Equal draws
  // swap a column with itself.
  for (int band = 0; band < 3; ++band)
    for (int i = 0; i < 9; ++i) {
      const int a = draw(0, 3);
      const int a2 = draw(0, 3);
      SwapColumns(b, 3 * band + a, 3 * band + a2);
    }
  for (int band = 0; band < 3; ++band)
    for (int i = 0; i < 9; ++i) {
      const int a = draw(0, 3);
      const int a2 = draw(0, 3);
      SwapRows(b, 3 * band + a, 3 * band + a2);
    }
  for (int r = 0; r < 9; ++r) {
    std::array<bool, 9> chosen{};
    for (int k = 0; k < kBlanksPerRow; ++k) {
      // Draws again until the column is new, so each row loses exactly four digits; draw must be
      // able to reach an untaken column or the loop does not end.
      int c = draw(0, 9);
      while (chosen[static_cast<size_t>(c)]) c = draw(0, 9);
      chosen[static_cast<size_t>(c)] = true;
      b.given[At(r, c)] = false;
      b.num[At(r, c)] = 0;
    }
  }
  return b;
}

SudokuDigits SudokuRules::Enabled(const SudokuBoard& b, int cell) {
  SudokuDigits d;
  d.fill(true);
  d[0] = false;
  if (!Inside(cell)) return d;
  const int row = cell / 9, col = cell % 9;
  const int br = row / 3 * 3, bc = col / 3 * 3;
  // A prepared board may hold anything: only 1..9 take a digit away.
  auto take = [&](int n) {
    if (n >= 1 && n <= 9) d[static_cast<size_t>(n)] = false;
  };
  // One pass reads row, column and box together. For cell 40, br and bc are 3, and i = 5 reads the
  // box cell at row 4, column 5.
  for (int i = 0; i < 9; ++i) {
    take(b.num[At(row, i)]);
    take(b.num[At(i, col)]);
    take(b.num[At(br + i / 3, bc + i % 3)]);
  }
  // The scan also met the cell itself and took its own digit away.
  if (const int own = b.num[static_cast<size_t>(cell)]; own >= 1 && own <= 9) d[static_cast<size_t>(own)] = true;
  return d;
}

std::optional<SudokuBoard> SudokuRules::Enter(const SudokuBoard& b, int cell, int num, const SudokuDigits& enabled) {
  // The range tests come first because cell and num index the arrays after them.
  if (!Inside(cell) || b.given[static_cast<size_t>(cell)] || num < 1 || num > 9 || !enabled[static_cast<size_t>(num)])
    return std::nullopt;
  SudokuBoard next = b;
  int& slot = next.num[static_cast<size_t>(cell)];
  slot = slot == num ? 0 : num;
  return next;
}

bool SudokuRules::IsFull(const SudokuBoard& b) {
  for (int n : b.num)
    if (n == 0) return false;
  return true;
}

bool SudokuRules::IsValid(const SudokuBoard& b) {
  for (int i = 0; i < 9; ++i) {
    // Slot 0 gets marked by empty cells but is never tested, so blanks do not count as repeats.
    std::array<bool, 10> row{}, col{}, box{};
    for (int j = 0; j < 9; ++j) {
      const int r = b.num[At(i, j)], c = b.num[At(j, i)], x = b.num[At(i / 3 * 3 + j / 3, i % 3 * 3 + j % 3)];
      if (r < 0 || r > 9 || c < 0 || c > 9 || x < 0 || x > 9) return false;
      if ((r && row[static_cast<size_t>(r)]) || (c && col[static_cast<size_t>(c)]) || (x && box[static_cast<size_t>(x)]))
        return false;
      row[static_cast<size_t>(r)] = col[static_cast<size_t>(c)] = box[static_cast<size_t>(x)] = true;
    }
  }
  return true;
}

std::string SudokuRules::ToString(const SudokuBoard& b) {
  std::string s;
  for (int i = 0; i < 81; ++i) {
    if (i && i % 9 == 0) s += '/';
    s += b.num[static_cast<size_t>(i)] ? static_cast<char>('0' + b.num[static_cast<size_t>(i)]) : '.';
  }
  return s;
}

}  // namespace pouty
