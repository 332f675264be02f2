// SudokuRules: the 9 x 9 sudoku over a plain board value. A round's puzzle is
// a fixed valid grid with its columns shuffled within each band of three and
// then its rows, and four cells of every row blanked. A digit may go into a
// player's cell only while it is free in that cell's row, column and box (the
// cell's own digit stays allowed, so it can be cleared), so the grid never
// holds a conflict and any full grid wins.
//
// Cell i lies in row i / 9 and column i % 9.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace pouty {

struct SudokuBoard {
  std::array<int, 81> num{};      // 1..9, 0 for empty
  std::array<bool, 81> given{};   // a fixed cell of the puzzle
  bool operator==(const SudokuBoard&) const = default;
};

// digits[d] for d in 1..9; [0] unused.
using SudokuDigits = std::array<bool, 10>;

// A uniform integer in [lo, hi).
using SudokuDraw = std::function<int(int lo, int hi)>;

class SudokuRules {
 public:
  static constexpr int kBlanksPerRow = 4;
  static bool Inside(int cell) { return cell >= 0 && cell < 81; }

  // The base grid: row r, column c holds ((3r + r / 3 + c) mod 9) + 1.
  static SudokuBoard Base();
  static SudokuBoard Generate(const SudokuDraw& draw);

  // The digits the number buttons offer for `cell`: all but those already in
  // its row, column and box, with its own digit offered again.
  static SudokuDigits Enabled(const SudokuBoard& b, int cell);
  // The board after pressing digit `num` on `cell` with the buttons in
  // `enabled`: the digit, or empty when the cell already held it. nullopt
  // for a given cell, a cell or digit out of range, or a disabled digit.
  static std::optional<SudokuBoard> Enter(const SudokuBoard& b, int cell, int num, const SudokuDigits& enabled);

  static bool IsFull(const SudokuBoard& b);
  // No digit twice in any row, column or box.
  static bool IsValid(const SudokuBoard& b);

  // Rows of nine digits, '.' for an empty cell; '/' between rows.
  static std::string ToString(const SudokuBoard& b);
};

}  // namespace pouty
