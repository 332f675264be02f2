/*
 * Computes one swipe, the end test and the new tile, with no state of its own between calls. A
 * swipe runs in two passes over four lines of cells: the first merges equal numbers in place, the
 * second packs what is left toward the edge and fills the result board. Merge records are written
 * last, since a partner's landing cell is known only after packing.
 */
#include "minigames/puzzles/game2048/game2048_rules.h"

#include <array>
#include <cmath>

#include "platform/engine/random.h"
#include "platform/engine/strings.h"

namespace pouty {
namespace {

constexpr int N = Game2048Board::kSize;

// The cells of line `line` in walking order: the first is the edge the
// tiles move to.
std::array<Game2048Cell, N> LineCells(Direction d, int line) {
  std::array<Game2048Cell, N> cells;
  for (int i = 0; i < N; ++i) {
    switch (d) {
      case Direction::Top: cells[i] = {line, i}; break;
      case Direction::Down: cells[i] = {line, N - 1 - i}; break;
      case Direction::Left: cells[i] = {i, line}; break;
      case Direction::Right: cells[i] = {N - 1 - i, line}; break;
    }
  }
  return cells;
}

}  // namespace

int Game2048Rules::MergeScore(int n) { return n > 0 ? static_cast<int>(std::sqrt(static_cast<double>(n))) : 0; }

std::string Game2048Rules::BestScoreKey(int target) { return Cat(target, "-bestScore"); }

Game2048MoveResult Game2048Rules::Move(const Game2048Board& board, Direction d) {
  Game2048MoveResult out;
  out.board = board;
  struct Line {
    std::array<Game2048Cell, N> cells;
    std::array<int, N> nums;
    std::array<int, N> finalIndex;  // where the tile first found at i ends up
    std::vector<std::pair<int, int>> merges;  // (leaving index, partner index)
  };
  std::array<Line, N> lines;

  // Merge pass over every line first, then compaction, as the animations
  // start in that order.
  for (int l = 0; l < N; ++l) {
    Line& line = lines[l];
    line.cells = LineCells(d, l);
    for (int i = 0; i < N; ++i) {
      line.nums[i] = board.Get(line.cells[i]);
      line.finalIndex[i] = i;
    }
    int previous = -1;
    // With 2 0 2 4, index 2 merges into index 0, which becomes 4, and previous is cleared, so the
    // 4 at index 3 stays separate. Packing then slides index 3 to 1, giving 4 4 0 0.
    for (int i = 0; i < N; ++i) {
      if (line.nums[i] == 0) continue;
      if (previous < 0) {
        previous = i;
      } else if (line.nums[i] == line.nums[previous]) {
        line.nums[previous] *= 2;
        out.scoreAdded += MergeScore(line.nums[previous]);
        line.nums[i] = 0;
        line.merges.emplace_back(i, previous);
        previous = -1;  // the new tile does not merge again this move
      } else {
        previous = i;
      }
    }
  }

  for (int l = 0; l < N; ++l) {
    Line& line = lines[l];
    std::array<int, N> packed{};
    int target = 0;
    for (int i = 0; i < N; ++i) {
      if (line.nums[i] == 0) continue;
      if (i != target) out.slides.push_back({line.cells[i], line.cells[target]});
      line.finalIndex[i] = target;
      packed[target] = line.nums[i];
      ++target;
    }
    for (int i = 0; i < N; ++i) out.board.Set(line.cells[i], packed[i]);
  }

  // The partner may slide too: in 0 2 2 0 index 2 joins index 1, which packs to 0, so the record
  // goes from 2 by partner 1 to 0, with num 4.
  for (const Line& line : lines)
    for (auto [leaving, partner] : line.merges)
      out.merges.push_back({line.cells[leaving], line.cells[partner], line.cells[line.finalIndex[partner]],
                            line.nums[partner]});
  return out;
}

Player Game2048Rules::EndTest(const Game2048Board& board, int target) {
  if (!board.HanTurns()) return Player::AI;
  if (board.HasNum(target)) return Player::Human;
  return Player::None;
}

std::optional<Game2048Spawn> Game2048Rules::Spawn(const Game2048Board& board, const Draw& draw) {
  if (board.IsFull()) return std::nullopt;
  auto next = [&](int lo, int hi) { return draw ? draw(lo, hi) : Random::Range(lo, hi); };
  Game2048Spawn s;
  s.tries = 1;
  s.cell.x = next(0, N);
  s.cell.y = next(0, N);
  // Inside is tested first, so IsEmpty is not asked about a cell off the board when a supplied
  // draw leaves its range. Such a draw must reach a free cell at some point, or the loop does not
  // end.
  while (!Game2048Board::Inside(s.cell.x, s.cell.y) || !board.IsEmpty(s.cell.x, s.cell.y)) {
    s.cell.x = next(0, N);
    s.cell.y = next(0, N);
    ++s.tries;
  }
  s.num = next(0, 100) < 92 ? 2 : 4;
  return s;
}

}  // namespace pouty
