// DrenchRules: the two-player flood game over a plain board value. The
// player's territory grows from cell (0, 0), Nika's from the opposite
// corner. A move recolours the mover's region (the corner's connected cells
// of its colour) to the chosen colour and absorbs the cells of that colour
// it borders, with every unowned cell of that colour connected to them. The
// round ends after the move in which one territory reaches a cell of the
// other; the larger one wins.
//
// Colours are palette indices, never widget colours, so a white flash or a
// rounding in a tint cannot make two colours equal. A move reports its
// steps in order (paint, flash, pause) so the screen can play it frame by
// frame as it was walked.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "minigames/puzzles/player.h"

namespace pouty {

struct DrenchBoard {
  int width = 0, height = 0;
  std::vector<int> colors;      // palette index per cell, entry x + y * width
  std::vector<uint8_t> owners;  // kPlayer | kAI bits per cell

  static constexpr uint8_t kPlayer = 1, kAI = 2;
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  int Index(int x, int y) const { return x + y * width; }
  bool operator==(const DrenchBoard&) const = default;
};

struct DrenchStep {
  enum class Kind { Paint, Flash, Pause };
  Kind kind = Kind::Pause;
  int cell = -1;
  int color = -1;
};

struct DrenchMove {
  DrenchBoard board;
  std::vector<DrenchStep> steps;
  bool touched = false;  // the territories met: the round ends after this move
};

// A uniform integer in [lo, hi).
using DrenchDraw = std::function<int(int lo, int hi)>;

class DrenchRules {
 public:
  static DrenchBoard Random(int width, int height, int paletteSize, const DrenchDraw& draw);
  // Rows of palette digits ('0'..'9'), nobody owning anything: tests.
  static DrenchBoard FromRows(const std::vector<std::string>& rows);

  // The mover's corner cell: (0, 0) for the player, the last cell for Nika.
  static int Corner(const DrenchBoard& b, Player mover);
  // How many cells colour `c` would absorb from Nika's corner, counting
  // through the corner colour's region whoever owns it; the corner's own
  // colour gains nothing.
  static int Gain(const DrenchBoard& b, int c);
  // Her colour: the highest gain, the first such in palette order.
  static int ChooseColour(const DrenchBoard& b, int paletteSize);
  static DrenchMove Move(const DrenchBoard& b, Player mover, int color);

  static int Territory(const DrenchBoard& b, Player side);
  // The larger territory; None when they are equal.
  static Player Leader(const DrenchBoard& b);
};

}  // namespace pouty
