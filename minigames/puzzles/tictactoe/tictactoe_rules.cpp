/*
 * Holds the tic-tac-toe rules and her choice of move as functions over a board value. Place
 * returns a changed copy, HasWinner decides whether the round is over, and ChooseAIMove uses
 * CanWin for both sides before it falls back on the groups in kAITurns. All chance comes from the
 * draw passed in, so the same board and the same draws give the same move.
 */
#include "minigames/puzzles/tictactoe/tictactoe_rules.h"

#include <algorithm>
#include <vector>

namespace pouty {
namespace {

using Line = std::array<int, 3>;
// Columns, rows, then the diagonals; the two tests take the diagonals in
// opposite orders, and which winning line she completes first shows it.
constexpr std::array<Line, 6> kStraight{{{0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 1, 2}, {3, 4, 5}, {6, 7, 8}}};
constexpr Line kDown{0, 4, 8};
constexpr Line kUp{2, 4, 6};

// Only slots 6 and 7 depend on the flag. The order matters where two lines qualify, as the callers
// stop at the first.
std::array<Line, 8> Lines(bool downFirst) {
  std::array<Line, 8> all{};
  std::copy(kStraight.begin(), kStraight.end(), all.begin());
  all[6] = downFirst ? kDown : kUp;
  all[7] = downFirst ? kUp : kDown;
  return all;
}

Player Other(Player p) { return p == Player::Human ? Player::AI : Player::Human; }

const std::array<std::vector<int>, 3> kAITurns{{{4}, {0, 2, 6, 8}, {1, 3, 5, 7}}};

}  // namespace

TicTacToeBoard TicTacToeRules::Empty() {
  TicTacToeBoard b;
  b.fill(Player::None);
  return b;
}

std::optional<TicTacToeBoard> TicTacToeRules::Place(const TicTacToeBoard& b, Player player, int cell) {
  if (player == Player::None || !IsFree(b, cell)) return std::nullopt;
  TicTacToeBoard next = b;
  next[static_cast<size_t>(cell)] = player;
  return next;
}

int TicTacToeRules::CanWin(const TicTacToeBoard& b, Player player) {
  const Player other = Other(player);
  for (const Line& line : Lines(true)) {
    int free = -1, freeCount = 0, theirs = 0;
    for (int c : line) {
      if (b[static_cast<size_t>(c)] == Player::None) {
        free = c;
        ++freeCount;
      } else if (b[static_cast<size_t>(c)] == other) {
        ++theirs;
      }
    }
    // For X on "XX./.../..." the top row has one free cell and no O, so the result is 2. A line
    // with two free cells is no threat yet.
    if (freeCount == 1 && theirs == 0) return free;
  }
  return -1;
}

bool TicTacToeRules::HasWinner(const TicTacToeBoard& b, Player* winner) {
  for (const Line& line : Lines(false)) {
    const Player p = b[static_cast<size_t>(line[0])];
    if (p != Player::None && b[static_cast<size_t>(line[1])] == p && b[static_cast<size_t>(line[2])] == p) {
      if (winner) *winner = p;
      return true;
    }
  }
  // Lines are tested before fullness, so a last mark that completes a line wins and is not a draw.
  // On false, *winner is left as it was.
  if (std::find(b.begin(), b.end(), Player::None) != b.end()) return false;
  if (winner) *winner = Player::None;
  return true;
}

std::optional<TicTacToeAIMove> TicTacToeRules::ChooseAIMove(const TicTacToeBoard& b, const TicTacToeDraw& draw) {
  if (int w = CanWin(b, Player::AI); w >= 0) return TicTacToeAIMove{w, false};
  int excluded = -1;
  if (int threat = CanWin(b, Player::Human); threat >= 0) {
    // 0 to 7 out of ten values block the threat. On 8 or 9 the cell is excluded from the groups
    // below; the -1 default matches no cell.
    if (draw(0, 10) < 8) return TicTacToeAIMove{threat, false};
    excluded = threat;
  }
  for (const std::vector<int>& group : kAITurns) {
    std::vector<std::pair<int, int>> keyed;  // key, cell
    // Taken cells draw a key too, so a group uses the same number of draws on any board. Corner
    // keys 3, 1, 1, 5 give the order 2, 6, 0, 8.
    for (int cell : group) keyed.push_back({draw(0, 6), cell});
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& c) { return a.first < c.first; });
    for (const auto& [key, cell] : keyed)
      if (cell != excluded && IsFree(b, cell)) return TicTacToeAIMove{cell, excluded >= 0};
  }
  return std::nullopt;
}

std::string TicTacToeRules::ToString(const TicTacToeBoard& b) {
  std::string s;
  for (int i = 0; i < 9; ++i) {
    const Player p = b[static_cast<size_t>(i)];
    s += p == Player::Human ? 'X' : p == Player::AI ? 'O' : '.';
    if (i % 3 == 2 && i < 8) s += '/';
  }
  return s;
}

TicTacToeBoard TicTacToeRules::FromString(const std::string& rows) {
  TicTacToeBoard b = Empty();
  size_t i = 0;
  // Other characters, such as '/', are skipped without using up a cell. A short string leaves the
  // remaining cells empty, and anything after nine cells is ignored.
  for (char ch : rows) {
    if (i >= 9) break;
    if (ch == 'X') b[i++] = Player::Human;
    else if (ch == 'O') b[i++] = Player::AI;
    else if (ch == '.') b[i++] = Player::None;
  }
  return b;
}

}  // namespace pouty
