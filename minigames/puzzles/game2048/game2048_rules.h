// Game2048Rules: the rules of 2048 over a Game2048Board, with no scene.
//
// Move() takes a board and a swipe and says what happens: the board after
// the move, each merge (a tile leaving the board and gliding onto its
// partner) and each slide (a tile moving to a new cell), and the score the
// merges add. The controller plays these as its animations, in the same
// order: merges start in the merge pass, slides in the compaction pass.
//
// The rules as the game plays them:
// - Each line is walked from the edge the tiles move to. A tile merges with
//   the nearest tile before it in the walk when both hold the same number;
//   empty cells between them do not matter. A tile made by a merge does not
//   merge again in the same move: 2 2 2 2 gives 4 4, 2 2 4 gives 4 4.
// - A merge into n adds trunc(sqrt(n)) to the score.
// - A swipe that neither merges nor slides changes nothing: no new tile and
//   no end test follow it.
// - EndTest: a full board without equal neighbours is the character's win,
//   even when the target tile was made in the same move; otherwise the
//   target tile is the player's win.
// - A new tile goes to a cell drawn uniformly, redrawn while occupied (the
//   controller waits one frame per extra try), and holds 2, or 4 when a draw
//   from [0, 100) is 92 or more.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "minigames/puzzles/game2048/game2048_board.h"
#include "minigames/puzzles/player.h"
#include "platform/engine/direction.h"

namespace pouty {

struct Game2048Merge {
  Game2048Cell from;     // the tile that leaves the board
  Game2048Cell partner;  // where the tile it joins stood when the merge began
  Game2048Cell to;       // where that partner ends the move
  int num = 0;           // the partner's new number
};

struct Game2048Slide {
  Game2048Cell from;
  Game2048Cell to;
};

struct Game2048MoveResult {
  Game2048Board board;
  std::vector<Game2048Merge> merges;  // in the order they happen
  std::vector<Game2048Slide> slides;  // likewise
  int scoreAdded = 0;
  bool Changed() const { return !merges.empty() || !slides.empty(); }
};

struct Game2048Spawn {
  Game2048Cell cell;
  int num = 2;
  int tries = 1;  // draws of a cell it took; the controller waits a frame for each extra one
};

class Game2048Rules {
 public:
  static constexpr int kDefaultTarget = 64;

  static Game2048MoveResult Move(const Game2048Board& board, Direction d);

  // Player::None while the round goes on.
  static Player EndTest(const Game2048Board& board, int target);

  // Integer draws in [minInclusive, maxExclusive); Random::Range when empty.
  using Draw = std::function<int(int minInclusive, int maxExclusive)>;
  // Where the next tile goes and what it holds; nothing on a full board,
  // where redrawing would never end.
  static std::optional<Game2048Spawn> Spawn(const Game2048Board& board, const Draw& draw = {});

  // Score for making a tile of n.
  static int MergeScore(int n);
  // Round length: 2 x the target, in seconds.
  static float RoundSeconds(int target) { return 2.f * static_cast<float>(target); }
  // Save key of the best score for a target: "64-bestScore".
  static std::string BestScoreKey(int target);
};

}  // namespace pouty
