/*
 * Holds the cell storage and the whole-board queries of a 4 x 4 field, going through
 * bounds-checked access so that neighbour lookups may step over the edge.
 */
#include "minigames/puzzles/game2048/game2048_board.h"

#include "platform/engine/strings.h"

namespace pouty {

// Missing rows stay empty and rows beyond the fourth are ignored.
Game2048Board Game2048Board::FromRows(std::initializer_list<std::array<int, kSize>> rows) {
  Game2048Board b;
  int y = 0;
  for (const auto& row : rows) {
    if (y >= kSize) break;
    for (int x = 0; x < kSize; ++x) b.Set(x, y, row[x]);
    ++y;
  }
  return b;
}

void Game2048Board::Set(int x, int y, int num) {
  if (Inside(x, y)) cells_[Index(x, y)] = num;
}

int Game2048Board::EmptyCount() const {
  int n = 0;
  for (int v : cells_) n += v == 0;
  return n;
}

// Empty cells never count as a match, so asking for 0 gives false even on an empty board.
bool Game2048Board::HasNum(int n) const {
  for (int v : cells_)
    if (v != 0 && v == n) return true;
  return false;
}

bool Game2048Board::HanTurns() const {
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      int v = Get(x, y);
      // Leaving here on an empty cell also means v is not 0 below, so the 0 read outside the board
      // can never pass for an equal neighbour.
      if (v == 0) return true;
      // Right and lower neighbours cover every pair once; outside reads 0.
      if (v == Get(x + 1, y) || v == Get(x, y + 1)) return true;
    }
  return false;
}

std::string Game2048Board::ToString() const {
  std::string out;
  for (int y = 0; y < kSize; ++y) {
    if (y) out += " / ";
    for (int x = 0; x < kSize; ++x) {
      if (x) out += ' ';
      int v = Get(x, y);
      out += v ? pouty::ToString(v) : std::string(".");
    }
  }
  return out;
}

}  // namespace pouty
