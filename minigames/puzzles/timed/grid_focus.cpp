/*
 * Turns arrow and WASD presses into steps of the focused cell: Poll sends every pressed direction
 * through Move, which drops a step that would leave the board.
 */
#include "minigames/puzzles/timed/grid_focus.h"

#include "platform/engine/input.h"

namespace pouty {

void GridFocus::Move(int dx, int dy) {
  if (count <= 0 || columns <= 0) return;
  // The column is checked apart from the index: with 4 columns, a step right from cell 3 gives
  // index 4, a real cell, but x = 4 refuses the wrap into the next row.
  const int x = cell % columns + dx;
  const int to = cell + dx + dy * columns;
  if (x < 0 || x >= columns || to < 0 || to >= count) return;
  cell = to;
}

bool GridFocus::Poll() {
  if (Input::GetKeyDown(KeyCode::LeftArrow) || Input::GetKeyDown(KeyCode::A)) Move(-1, 0);
  if (Input::GetKeyDown(KeyCode::RightArrow) || Input::GetKeyDown(KeyCode::D)) Move(1, 0);
  if (Input::GetKeyDown(KeyCode::UpArrow) || Input::GetKeyDown(KeyCode::W)) Move(0, -1);
  if (Input::GetKeyDown(KeyCode::DownArrow) || Input::GetKeyDown(KeyCode::S)) Move(0, 1);
  return Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space);
}

}  // namespace pouty
