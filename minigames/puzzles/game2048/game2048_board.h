// Game2048Board: the plain value a 2048 round is played on, 4 x 4 cells of
// tile numbers (0 = empty). x is the column from the left, y the row from
// the top. Game2048Rules turns a board and a swipe into the next board; the
// controller keeps one of these beside its tile widgets.
#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace pouty {

struct Game2048Cell {
  int x = 0;
  int y = 0;
  bool operator==(const Game2048Cell&) const = default;
};

class Game2048Board {
 public:
  static constexpr int kSize = 4;  // the only field size the game supports

  Game2048Board() = default;
  // Rows from the top, each from the left: FromRows({{2, 0, 0, 0}, ...}).
  static Game2048Board FromRows(std::initializer_list<std::array<int, kSize>> rows);

  static bool Inside(int x, int y) { return x >= 0 && x < kSize && y >= 0 && y < kSize; }
  // 0 for an empty cell and for any cell outside the board.
  int Get(int x, int y) const { return Inside(x, y) ? cells_[Index(x, y)] : 0; }
  int Get(Game2048Cell c) const { return Get(c.x, c.y); }
  void Set(int x, int y, int num);  // outside the board: ignored
  void Set(Game2048Cell c, int num) { Set(c.x, c.y, num); }
  bool IsEmpty(int x, int y) const { return Get(x, y) == 0; }
  bool IsFull() const { return EmptyCount() == 0; }
  int EmptyCount() const;

  // Some tile holds n.
  bool HasNum(int n) const;
  // A move exists: an empty cell, or two equal neighbours along a row or column.
  bool HanTurns() const;

  bool operator==(const Game2048Board&) const = default;
  // Rows joined by " / ", cells by spaces, "." for empty: "2 . . . / ...".
  std::string ToString() const;
  // The inverse of ToString ("0" also reads as empty); nullopt unless it
  // is four rows of four cells, each empty or a power of two from 2 to
  // 131072 (the largest tile a 4 x 4 board can make).
  static std::optional<Game2048Board> Parse(std::string_view text);

 private:
  static int Index(int x, int y) { return y * kSize + x; }
  std::array<int, kSize * kSize> cells_{};
};

}  // namespace pouty
