/*
 * Computes minesweeper positions as functions from one board value to the next; the board passed
 * in is not changed, and the caller keeps the returned one. Generate and FromRows both build
 * through WithMines, so neighbour counts come from one place. Tap opens a single cell and reports
 * what it found, Flood continues from a cell with count 0, and EndTest judges the resulting board.
 * The sign of a cell's state separates mines from counts throughout.
 */
#include "minigames/puzzles/sapper/sapper_rules.h"

#include <algorithm>
#include <numeric>

namespace pouty {
namespace {

bool IsMine(const SapperCellState& c) { return c.state < 0; }

// Adds one to each safe cell in the 3 x 3 block around a mine, clipped at the edges. Mines are
// skipped, since adding to -1 would turn them into safe cells; this covers the centre too, if it
// is already marked as a mine.
void CountNeighbours(SapperBoard& b, int mx, int my) {
  for (int x = mx - 1; x <= mx + 1; ++x)
    for (int y = my - 1; y <= my + 1; ++y)
      if (b.Inside(x, y) && !IsMine(b.At(x, y))) ++b.At(x, y).state;
}

SapperBoard Blank(int width, int height) {
  SapperBoard b;
  b.width = std::max(width, 0);
  b.height = std::max(height, 0);
  b.cells.assign(static_cast<size_t>(b.width * b.height), SapperCellState{});
  return b;
}

}  // namespace

SapperBoard SapperRules::WithMines(int width, int height, const std::vector<int>& mines) {
  SapperBoard b = Blank(width, height);
  for (int i : mines) {
    // A repeated index must be skipped, or its neighbours would count the same mine twice.
    if (i < 0 || i >= static_cast<int>(b.cells.size()) || IsMine(b.cells[static_cast<size_t>(i)])) continue;
    // Replaces any count the cell gained from earlier mines, and must come before CountNeighbours
    // so that the centre is skipped. On a board 9 wide, index 11 is x = 11 % 9 = 2, y = 11 / 9 =
    // 1.
    b.cells[static_cast<size_t>(i)].state = -1;
    CountNeighbours(b, i % b.width, i / b.width);
  }
  return b;
}

SapperBoard SapperRules::Generate(int width, int height, int mines, const SapperDraw& draw) {
  const int n = std::max(width, 0) * std::max(height, 0);
  std::vector<int> order(static_cast<size_t>(n));
  std::iota(order.begin(), order.end(), 0);
  // A Fisher-Yates shuffle: entry i swaps with one from 0..i, itself included, because the upper
  // bound of draw is exclusive. The first entries are then distinct cells, each set equally likely
  // if draw is uniform.
  for (int i = n - 1; i > 0; --i) std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(draw(0, i + 1))]);
  order.resize(static_cast<size_t>(std::clamp(mines, 0, n)));
  return WithMines(width, height, order);
}

// Reads the rows twice because WithMines returns a fully closed, unflagged board; flags and opened
// cells can only be set on its result. The first row sets the width: longer rows are cut, and
// cells absent from shorter ones stay safe and closed.
SapperBoard SapperRules::FromRows(const std::vector<std::string>& rows) {
  const int h = static_cast<int>(rows.size());
  const int w = h ? static_cast<int>(rows[0].size()) : 0;
  std::vector<int> mines;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w && x < static_cast<int>(rows[static_cast<size_t>(y)].size()); ++x) {
      const char c = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
      if (c == '*' || c == 'M') mines.push_back(x + y * w);
    }
  SapperBoard b = WithMines(w, h, mines);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w && x < static_cast<int>(rows[static_cast<size_t>(y)].size()); ++x) {
      const char c = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
      if (c == 'F' || c == 'M') b.At(x, y).marked = true;
      if (c == 'o') b.At(x, y).hidden = false;
    }
  return b;
}

SapperTap SapperRules::Tap(const SapperBoard& b, int x, int y) {
  SapperTap t{b, std::nullopt};
  if (!b.Inside(x, y)) return t;
  SapperCellState& c = t.board.At(x, y);
  if (!c.hidden || c.marked) return t;
  c.hidden = false;
  if (IsMine(c)) {
    // The changed state records which mine was hit, so EndTest sees the loss and the cell can be
    // drawn differently from the other mines.
    c.state = -2;
    t.status = SapperStatus::MINE;
  } else {
    t.status = c.state == 0 ? SapperStatus::SUCCESS : SapperStatus::NONE;
  }
  return t;
}

SapperBoard SapperRules::Flood(const SapperBoard& b, int x, int y) {
  SapperBoard next = b;
  if (!b.Inside(x, y)) return next;
  std::vector<bool> visited(next.cells.size(), false);
  // An explicit stack: a large editor-sized field must not exhaust ours.
  std::vector<std::pair<int, int>> todo{{x, y}};
  // Cells are marked when pushed, not when popped, so a cell bordering several empty ones enters
  // the stack once.
  visited[static_cast<size_t>(x + y * b.width)] = true;
  while (!todo.empty()) {
    auto [cx, cy] = todo.back();
    todo.pop_back();
    SapperCellState& c = next.At(cx, cy);
    if (IsMine(c)) continue;
    c.marked = false;
    c.hidden = false;
    // A numbered cell is opened but does not spread; that makes it the border of the region.
    if (c.state != 0) continue;
    for (int nx = cx - 1; nx <= cx + 1; ++nx)
      for (int ny = cy - 1; ny <= cy + 1; ++ny) {
        if (!next.Inside(nx, ny) || visited[static_cast<size_t>(nx + ny * b.width)]) continue;
        visited[static_cast<size_t>(nx + ny * b.width)] = true;
        todo.push_back({nx, ny});
      }
  }
  return next;
}

std::optional<SapperBoard> SapperRules::ToggleFlag(const SapperBoard& b, int x, int y) {
  if (!b.Inside(x, y) || !b.At(x, y).hidden) return std::nullopt;
  SapperBoard next = b;
  next.At(x, y).marked = !next.At(x, y).marked;
  return next;
}

SapperEnd SapperRules::EndTest(const SapperBoard& b, float time, float partTime) {
  SapperEnd e;
  bool mineOpened = false, missedMine = false, closed = false;
  for (const SapperCellState& c : b.cells) {
    // Each cell falls into one group for the count. A flagged safe cell adds to failedFlags and is
    // not counted as closed.
    if (c.state == -2) mineOpened = true;
    if (c.marked) {
      (c.state == -1 ? e.openedMines : e.failedFlags)++;
    } else if (c.state == -1) {
      missedMine = true;
    } else if (c.hidden) {
      closed = true;  // a safe cell still to open; closed mines are "missed"
    }
  }
  // The loss is tested first, so a winning position reached after the limit still loses. The
  // comparison is strict: with a limit of 300, a time of exactly 300 is still in play. Otherwise
  // the round goes on only while an unflagged mine and a closed, unflagged safe cell both remain;
  // flagging all 10 of 10 mines wins with safe cells still closed.
  if (time > partTime || mineOpened) {
    e.over = true;
    e.winner = Player::AI;
  } else if (!(missedMine && closed)) {
    e.over = true;
    e.winner = Player::Human;
  }
  return e;
}

SapperBoard SapperRules::RevealAll(const SapperBoard& b) {
  SapperBoard next = b;
  // Only hidden changes; state keeps -2 apart from -1, and the flags stay for the final picture.
  for (SapperCellState& c : next.cells) c.hidden = false;
  return next;
}

int SapperRules::Flags(const SapperBoard& b) {
  int n = 0;
  for (const SapperCellState& c : b.cells) n += c.marked ? 1 : 0;
  return n;
}

int SapperRules::Mines(const SapperBoard& b) {
  int n = 0;
  for (const SapperCellState& c : b.cells) n += IsMine(c) ? 1 : 0;
  return n;
}

}  // namespace pouty
