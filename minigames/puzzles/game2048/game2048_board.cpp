/*
 * Fills, queries and converts a square number grid in which 0 is an empty cell. ToString writes
 * rows joined by slashes with a dot for each empty cell, and Parse reads that form back, refusing
 * text that does not describe exactly one full board.
 */
#include "minigames/puzzles/game2048/game2048_board.h"

#include "platform/engine/strings.h"

namespace pouty {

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

bool Game2048Board::HasNum(int n) const {
  // Asking for 0 gives false even when there are empty cells.
  for (int v : cells_)
    if (v != 0 && v == n) return true;
  return false;
}

bool Game2048Board::HanTurns() const {
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      int v = Get(x, y);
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

std::optional<Game2048Board> Game2048Board::Parse(std::string_view text) {
  Game2048Board b;
  int x = 0, y = 0;
  size_t i = 0;
  auto skipSpaces = [&] {
    while (i < text.size() && text[i] == ' ') ++i;
  };
  for (skipSpaces(); i < text.size(); skipSpaces()) {
    if (text[i] == '/') {
      // y moves on only after a full row, and a slash after the last row is refused as well.
      if (x != kSize || ++y >= kSize) return std::nullopt;
      x = 0;
      ++i;
      continue;
    }
    size_t end = i;
    while (end < text.size() && text[end] != ' ' && text[end] != '/') ++end;
    const std::string_view cell = text.substr(i, end - i);
    i = end;
    int v = 0;
    if (cell != ".") {
      const auto n = ParseInt(cell);
      // Besides 0, a value must be a power of two from 2 to 131072: 8 & 7 is 0 and passes, 6 & 5
      // is 4 and fails, and 1 falls below the lower bound.
      if (!n || *n < 0 || *n > 131072 || (*n != 0 && (*n < 2 || (*n & (*n - 1)) != 0))) return std::nullopt;
      v = static_cast<int>(*n);
    }
    if (x >= kSize) return std::nullopt;
    b.Set(x++, y, v);
  }
  // y counts the slashes read, so a full board ends at kSize - 1.
  if (x != kSize || y != kSize - 1) return std::nullopt;
  return b;
}

}  // namespace pouty
