// Game2048Controller: a timed 2048 round against the character. The player
// swipes, every tile slides toward one edge, equal neighbours merge, and a
// new tile appears after every move that changed the board; making the
// target tile (64) wins, a full board without a move loses, and the
// countdown (2 x the target in seconds) running out pays a flat 10.
//
// The round's board is a Game2048Board value held here, and only the rules
// change it: Game2048Rules::Move for a swipe (the next board, its merges and
// slides, the score added), Game2048Rules::Spawn for a new tile,
// Game2048Rules::EndTest after it. The tile widgets only show the board and
// animate what a move reported, with the game's timings: merges and slides of
// 0.15 s, a 0.4 s poll for their end, a 0.1 s pause, the new tile's 0.075 s
// fade-in, then the end test. The round life cycle and the reward hand-over
// are PuzzleGameController's.
//
// Tiles: FieldSize² clones of TileTemplate made once, in Awake, and recycled
// through Pool; the restart collects every tile that is not in the pool,
// so a tile caught in its merge slide when the screen closed comes back too.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/saved_int.h"
#include "minigames/puzzles/game2048/game2048_board.h"
#include "minigames/puzzles/puzzle_game_controller.h"
#include "platform/engine/direction.h"
#include "platform/engine/routine.h"

namespace pouty {

class Game2048Tile;
class GameObject;
class RectTransform;
class Swiper;
class Text;

class Game2048Controller : public PuzzleGameController {
 public:
  Game2048Controller();
  ~Game2048Controller() override;

  // Scene references.
  Swiper* swiper = nullptr;
  Text* Timer = nullptr;
  Text* Score = nullptr;
  Text* BestScore = nullptr;
  RectTransform* FieldContainer = nullptr;
  // Builds one fresh tile under the given parent (the template).
  std::function<Game2048Tile*(GameObject* parent)> TileTemplate;

  int GameTarget = 64;
  int FieldSize = 4;  // only 4 is supported; anything else is logged and 4 used
  float LeftPadding = 180, TopPadding = 180, Spacing = 50, TileSize = 180;
  float animationTime = 0.15f;

  // The widget showing each cell of the board, [x][y].
  std::array<std::array<Game2048Tile*, 4>, 4> GameField{};
  std::deque<Game2048Tile*> Pool;

  bool canTurn = false;
  bool animationsCompleted = false;

  int score() const { return score_ ? score_->Value() : 0; }
  int bestScore() const { return bestScore_; }
  const std::vector<Game2048Tile*>& allTiles() const { return tiles_; }

  // Anchored position of cell (x, y) inside FieldContainer.
  Vector2 GetPosition(int x, int y) const;
  // The widget showing cell (x, y), nullptr for an empty cell or one outside.
  Game2048Tile* GetTile(int x, int y) const;
  // Shows `tile` (or nothing) at (x, y); a given tile leaves its old cell.
  void SetTile(int x, int y, Game2048Tile* tile);
  // The board, and the questions the end test asks of it.
  const Game2048Board& Board() const { return board_; }
  bool IsEmpty(int x, int y) const { return board_.IsEmpty(x, y); }
  bool HasNum(int n) const { return board_.HasNum(n); }
  bool HanTurns() const { return board_.HanTurns(); }

  // Sets the board to `board` and lays it out with tiles from the pool (every
  // other tile goes back first): a prepared position for a tutorial, a
  // resumed round or a test.
  void Arrange(const Game2048Board& board);

  void OnSwipe(Direction d);

  void Awake() override;
  void FixedUpdate() override;
  void OnGUI() override;
  void OnDestroy() override;

 protected:
  int Reward(int level) override;
  void OnEnd() override;
  void OnClosed() override;

 private:
  Routine Restart() override;
  Routine SpawnTile();
  Routine Move(Direction d);
  Routine MoveSlide(Game2048Tile* tile, Vector2 from, Vector2 to);
  Routine MergeSlide(Game2048Tile* tile, Game2048Tile* partner);
  Routine FadeIn(Game2048Tile* tile);
  Routine TestEnd();
  Game2048Tile* TakeFromPool();
  void ReturnToPool(Game2048Tile* tile);
  void CollectTiles();
  void Place(Game2048Tile* tile, Vector2 position);

  Game2048Board board_;
  std::vector<Game2048Tile*> tiles_;
  std::unique_ptr<SavedInt> score_;
  int bestScore_ = 0;
  int swipeSubscription_ = 0;
  Swiper* subscribed_ = nullptr;
};

}  // namespace pouty
