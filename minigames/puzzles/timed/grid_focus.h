// GridFocus: the keyboard focus of a board of cells laid out row by row
// (memory cards, eyes-game tiles). Arrows or WASD move it and stop at the
// edges; Enter or Space asks to tap the focused cell. The games keep these
// keys for play, as a board game should.
#pragma once

namespace pouty {

struct GridFocus {
  int cell = 0;
  int count = 0;    // cells on the board
  int columns = 1;  // cells a row

  // The focus after this frame's arrow keys (the cell before them when none
  // was pressed); true when Enter or Space was pressed.
  bool Poll();
  // One move: dx, dy in cells; off the board it stays where it is.
  void Move(int dx, int dy);
};

}  // namespace pouty
