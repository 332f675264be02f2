/*
 * Plays and scores a two-sided flood fill on board values, leaving the caller's board as it was: a
 * move copies it, and a recursive walk edits the copy while logging steps. The walk has two
 * phases, one repainting the corner's connected region, the other spreading ownership through
 * unowned cells of the new colour. Choosing a colour uses a separate counting walk, and territory
 * is read from the ownership bits.
 */
#include "minigames/puzzles/drench/drench_rules.h"

#include <array>

namespace pouty {
namespace {

uint8_t Bit(Player p) { return p == Player::Human ? DrenchBoard::kPlayer : DrenchBoard::kAI; }
uint8_t OtherBit(Player p) { return p == Player::Human ? DrenchBoard::kAI : DrenchBoard::kPlayer; }

// Left, right, up, down: the order every walk takes.
std::array<int, 4> Neighbours(const DrenchBoard& b, int cell) {
  // Undoes Index: on a board 3 wide, cell 5 gives x 2, y 1. Edges yield -1 instead of wrapping to
  // the next row, so the walks test for a negative cell before indexing.
  const int x = cell % b.width, y = cell / b.width;
  const std::array<std::pair<int, int>, 4> xy{{{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}};
  std::array<int, 4> out{};
  for (size_t i = 0; i < 4; ++i)
    out[i] = b.Inside(xy[i].first, xy[i].second) ? b.Index(xy[i].first, xy[i].second) : -1;
  return out;
}

// One move's walks, written as the recursion they are; fields are at most
// 30 a side, so the depth stays small.
struct Walk {
  DrenchMove& m;
  uint8_t mine, theirs;
  int from, to;  // the corner's colour and the new one
  std::vector<bool> visited;

  int& Color(int c) { return m.board.colors[static_cast<size_t>(c)]; }
  uint8_t& Owner(int c) { return m.board.owners[static_cast<size_t>(c)]; }
  void Step(DrenchStep::Kind k, int cell) { m.steps.push_back({k, cell, to}); }

  void Recolour(int cell) {
    if (cell < 0 || visited[static_cast<size_t>(cell)]) return;
    // Marked before recursing: a painted cell already has the new colour, so a second visit would
    // take it for a bordering cell and flash it.
    visited[static_cast<size_t>(cell)] = true;
    // Tested before the colour, so bordering an opposing cell counts as contact even when its
    // colour keeps it from being absorbed.
    if (Owner(cell) & theirs) m.touched = true;
    if (Color(cell) == from && from != to) {
      Color(cell) = to;
      Owner(cell) |= mine;
      Step(DrenchStep::Kind::Paint, cell);
      for (int n : Neighbours(m.board, cell)) Recolour(n);
    } else if (Color(cell) == to) {
      // Adds the mover's bit without clearing the opponent's, so an absorbed opposing cell counts
      // for both sides. In the row 01 with the right cell held by the AI, the human playing 1 ends
      // with 2 cells against 1.
      Owner(cell) |= mine;
      Step(DrenchStep::Kind::Flash, cell);
      std::vector<bool> claimed(visited.size(), false);
      for (int n : Neighbours(m.board, cell)) Claim(n, claimed);
    }
  }

  void Claim(int cell, std::vector<bool>& claimed) {
    if (cell < 0) return;
    // Owned cells end the spread, the mover's own included, which also keeps the recursion from
    // turning back.
    if (claimed[static_cast<size_t>(cell)] || Owner(cell)) {
      if (Owner(cell) & theirs) m.touched = true;
      Step(DrenchStep::Kind::Pause, cell);
      return;
    }
    claimed[static_cast<size_t>(cell)] = true;
    if (Color(cell) != to) {
      Step(DrenchStep::Kind::Pause, cell);
      return;
    }
    Owner(cell) |= mine;
    Step(DrenchStep::Kind::Flash, cell);
    for (int n : Neighbours(m.board, cell)) Claim(n, claimed);
    Step(DrenchStep::Kind::Pause, cell);
  }
};

}  // namespace

DrenchBoard DrenchRules::Random(int width, int height, int paletteSize, const DrenchDraw& draw) {
  DrenchBoard b;
  b.width = std::max(width, 0);
  b.height = std::max(height, 0);
  const size_t n = static_cast<size_t>(b.width * b.height);
  b.colors.resize(n);
  for (int& c : b.colors) c = draw(0, std::max(paletteSize, 1));
  b.owners.assign(n, 0);
  return b;
}

DrenchBoard DrenchRules::FromRows(const std::vector<std::string>& rows) {
  DrenchBoard b;
  b.height = static_cast<int>(rows.size());
  b.width = b.height ? static_cast<int>(rows[0].size()) : 0;
  for (const std::string& r : rows)
    for (int x = 0; x < b.width; ++x) b.colors.push_back(x < static_cast<int>(r.size()) ? r[static_cast<size_t>(x)] - '0' : 0);
  b.owners.assign(b.colors.size(), 0);
  return b;
}

int DrenchRules::Corner(const DrenchBoard& b, Player mover) {
  return mover == Player::Human ? 0 : b.width * b.height - 1;
}

int DrenchRules::Gain(const DrenchBoard& b, int c) {
  const int corner = Corner(b, Player::AI);
  if (corner < 0) return 0;
  const int m = b.colors[static_cast<size_t>(corner)];
  // Shared by both walks, so a patch of c that meets the corner region in several places is
  // counted once. In the row 00112 the corner holds 2: colour 1 gains 2, colour 0 gains 0.
  std::vector<bool> visited(b.colors.size(), false);
  std::function<int(int)> power = [&](int cell) -> int {
    if (cell < 0 || visited[static_cast<size_t>(cell)] || b.colors[static_cast<size_t>(cell)] != c) return 0;
    visited[static_cast<size_t>(cell)] = true;
    int n = 1;
    for (int next : Neighbours(b, cell)) n += power(next);
    return n;
  };
  std::function<int(int)> walk = [&](int cell) -> int {
    if (cell < 0 || visited[static_cast<size_t>(cell)]) return 0;
    const int col = b.colors[static_cast<size_t>(cell)];
    if (col == m) {
      visited[static_cast<size_t>(cell)] = true;
      int n = 0;
      for (int next : Neighbours(b, cell)) n += walk(next);
      return n;
    }
    return col == c ? power(cell) : 0;
  };
  return walk(corner);
}

int DrenchRules::ChooseColour(const DrenchBoard& b, int paletteSize) {
  // Starting below zero lets colour 0 be picked when nothing gains; the strict comparison keeps
  // the earlier colour on a tie.
  int best = 0, bestGain = -1;
  for (int c = 0; c < paletteSize; ++c)
    if (const int g = Gain(b, c); g > bestGain) {
      best = c;
      bestGain = g;
    }
  return best;
}

DrenchMove DrenchRules::Move(const DrenchBoard& b, Player mover, int color) {
  DrenchMove m{b, {}, false};
  const int corner = Corner(b, mover);
  if (corner < 0 || mover == Player::None) return m;
  // The walk writes into m through its reference. For the human playing 1 on the unowned row 0112
  // the steps are Paint 0, Flash 1, Pause 0, Flash 2, Pause 1, Pause 3, Pause 2.
  Walk w{m, Bit(mover), OtherBit(mover), b.colors[static_cast<size_t>(corner)], color,
         std::vector<bool>(b.colors.size(), false)};
  w.Recolour(corner);
  return m;
}

int DrenchRules::Territory(const DrenchBoard& b, Player side) {
  const uint8_t bit = Bit(side);
  int n = 0;
  for (uint8_t o : b.owners) n += (o & bit) ? 1 : 0;
  return n;
}

Player DrenchRules::Leader(const DrenchBoard& b) {
  const int human = Territory(b, Player::Human), ai = Territory(b, Player::AI);
  return human > ai ? Player::Human : ai > human ? Player::AI : Player::None;
}

}  // namespace pouty
