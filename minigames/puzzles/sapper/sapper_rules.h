// SapperRules: minesweeper over a plain board value. A tap opens a closed,
// unflagged cell; an empty cell's flood opens its region and the numbered
// border, taking flags off what it opens and never opening a mine; a long
// press toggles the flag of a closed cell. The end test counts the final
// board every time it runs: an opened mine or the clock past its limit loses;
// every mine flagged, or every safe cell without a flag open, wins.
//
// Cell (x, y) is entry x + y * width. State -1 is a mine, -2 a mine that was
// opened, 0..8 the mines among the eight neighbours.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "minigames/puzzles/player.h"

namespace pouty {

struct SapperCellState {
  int state = 0;
  bool marked = false;  // flagged
  bool hidden = true;   // not opened yet
  bool operator==(const SapperCellState&) const = default;
};

struct SapperBoard {
  int width = 0, height = 0;
  std::vector<SapperCellState> cells;

  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  const SapperCellState& At(int x, int y) const { return cells[static_cast<size_t>(x + y * width)]; }
  SapperCellState& At(int x, int y) { return cells[static_cast<size_t>(x + y * width)]; }
  bool operator==(const SapperBoard&) const = default;
};

// What opening a cell reported.
enum class SapperStatus { SUCCESS = 0, MINE = 1, NONE = 2 };

struct SapperTap {
  SapperBoard board;
  std::optional<SapperStatus> status;  // nullopt: the tap was ignored
};

struct SapperEnd {
  bool over = false;
  Player winner = Player::None;
  int openedMines = 0;  // flags on mines
  int failedFlags = 0;  // flags on safe cells
};

// A uniform integer in [lo, hi).
using SapperDraw = std::function<int(int lo, int hi)>;

class SapperRules {
 public:
  // Mines at the given cell indices (duplicates and indices outside the
  // board are ignored), counts filled in, everything closed.
  static SapperBoard WithMines(int width, int height, const std::vector<int>& mines);
  // `mines` cells drawn uniformly; callers clamp it to the cell count.
  static SapperBoard Generate(int width, int height, int mines, const SapperDraw& draw);
  // Rows of '*' (mine) and '.' (safe); 'F' a flagged safe cell, 'M' a
  // flagged mine, 'o' an opened safe cell: test positions.
  static SapperBoard FromRows(const std::vector<std::string>& rows);

  static SapperTap Tap(const SapperBoard& b, int x, int y);
  // Opens the empty region around (x, y) and its numbered border.
  static SapperBoard Flood(const SapperBoard& b, int x, int y);
  // nullopt unless (x, y) is a closed cell.
  static std::optional<SapperBoard> ToggleFlag(const SapperBoard& b, int x, int y);
  static SapperEnd EndTest(const SapperBoard& b, float time, float partTime);
  // Every cell open, flags kept: the board as the round's end shows it.
  static SapperBoard RevealAll(const SapperBoard& b);

  static int Flags(const SapperBoard& b);
  static int Mines(const SapperBoard& b);
};

}  // namespace pouty
