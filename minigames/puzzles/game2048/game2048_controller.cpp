/*
 * Keeps a plain number board and a grid of tile widgets in step through a round. A swipe passes
 * OnSwipe into Move, which asks the rules for the next board, stores it at once and lets
 * coroutines slide the widgets after it; a spawn and the end test finish the move. canTurn is the
 * lock over that whole sequence. Widgets are borrowed from Pool, so Awake has to fill it before
 * Restart or Arrange lays out tiles.
 */
#include "minigames/puzzles/game2048/game2048_controller.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "minigames/puzzles/game2048/game2048_rules.h"
#include "minigames/puzzles/game2048/game2048_tile.h"
#include "minigames/puzzles/game2048/swiper.h"
#include "minigames/puzzles/reward_table.h"
#include "platform/audio/sound_effects.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/settings.h"
#include "platform/engine/strings.h"
#include "platform/engine/time.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace pouty {
namespace {
constexpr int N = Game2048Board::kSize;
}

Game2048Controller::Game2048Controller() = default;
Game2048Controller::~Game2048Controller() = default;

// Rows go down, so y turns negative. With the default sizes the step is 180 + 50 = 230, and cell
// (1, 2) lands at x = 180 + 230 = 410, y = -460 - 180 = -640.
Vector2 Game2048Controller::GetPosition(int x, int y) const {
  return {LeftPadding + (TileSize + Spacing) * static_cast<float>(x),
          -(TileSize + Spacing) * static_cast<float>(y) - TopPadding};
}

Game2048Tile* Game2048Controller::GetTile(int x, int y) const {
  if (!Game2048Board::Inside(x, y)) return nullptr;
  return GameField[static_cast<size_t>(x)][static_cast<size_t>(y)];
}

void Game2048Controller::SetTile(int x, int y, Game2048Tile* tile) {
  if (!Game2048Board::Inside(x, y)) return;
  if (tile) {
    // The old cell is cleared only if it still holds this very tile. A tile from the pool carries
    // the X and Y of its last use (0, 0 at first), and another tile may stand there by now.
    if (GetTile(tile->X, tile->Y) == tile) GameField[static_cast<size_t>(tile->X)][static_cast<size_t>(tile->Y)] = nullptr;
    tile->X = x;
    tile->Y = y;
  }
  GameField[static_cast<size_t>(x)][static_cast<size_t>(y)] = tile;
}

void Game2048Controller::Awake() {
  if (FieldSize != N) {
    Log::Warning(Cat("2048: a field of ", FieldSize, " cells a side is not supported; playing on ", N));
    FieldSize = N;
  }
  GameObject* holder = FieldContainer ? FieldContainer->gameObject() : gameObject();
  if (TileTemplate) {
    for (int i = 0; i < FieldSize * FieldSize; ++i) {
      Game2048Tile* t = TileTemplate(holder);
      if (!t) continue;
      t->gameObject()->SetActive(false);
      tiles_.push_back(t);
      Pool.push_back(t);
    }
  } else {
    Log::Error("2048: no tile template; the board stays empty");
  }
  if (swiper) {
    // Remembered apart from the public field, so OnDestroy unsubscribes from the swiper that
    // issued the id even if that field is reassigned.
    subscribed_ = swiper;
    swipeSubscription_ = swiper->Subscribe([this](Direction d) { OnSwipe(d); });
  }
}

void Game2048Controller::OnDestroy() {
  // The swiper may outlive us (it sits elsewhere in the scene); a call into a
  // destroyed controller would follow.
  if (subscribed_ && !subscribed_->destroyed()) subscribed_->Unsubscribe(swipeSubscription_);
  subscribed_ = nullptr;
}

void Game2048Controller::OnSwipe(Direction d) {
  if (canTurn && gameStarted) StartRoutine(Move(d));
}

Game2048Tile* Game2048Controller::TakeFromPool() {
  if (Pool.empty()) {
    Log::Error("2048: the tile pool is empty; no tile placed");
    return nullptr;
  }
  Game2048Tile* t = Pool.front();
  Pool.pop_front();
  t->gameObject()->SetActive(true);
  return t;
}

void Game2048Controller::ReturnToPool(Game2048Tile* tile) {
  // In 2 2 2 swiped left, the middle tile merges away and the third slides into its cell; when the
  // middle one comes back here, that cell belongs to another tile and must be left alone.
  if (GetTile(tile->X, tile->Y) == tile) GameField[static_cast<size_t>(tile->X)][static_cast<size_t>(tile->Y)] = nullptr;
  tile->gameObject()->SetActive(false);
  // Twice in the pool, a tile would be handed out for two cells.
  if (std::find(Pool.begin(), Pool.end(), tile) == Pool.end()) Pool.push_back(tile);
}

// Every tile outside the pool, not only those on the board: a tile stopped in
// its merge slide by a close is on neither, and would otherwise stay on screen
// and be lost to the pool for good.
void Game2048Controller::CollectTiles() {
  for (Game2048Tile* t : tiles_)
    if (std::find(Pool.begin(), Pool.end(), t) == Pool.end()) ReturnToPool(t);
  for (auto& column : GameField) column.fill(nullptr);
}

void Game2048Controller::Arrange(const Game2048Board& board) {
  CollectTiles();
  board_ = board;
  for (int x = 0; x < N; ++x)
    for (int y = 0; y < N; ++y) {
      if (board.IsEmpty(x, y)) continue;
      Game2048Tile* t = TakeFromPool();
      if (!t) return;
      t->SetNum(board.Get(x, y));
      SetTile(x, y, t);
      Place(t, GetPosition(x, y));
    }
}

void Game2048Controller::Place(Game2048Tile* tile, Vector2 position) {
  if (tile->TileRect) tile->TileRect->SetAnchoredPosition(position);
}

Routine Game2048Controller::Restart() {
  CollectTiles();
  board_ = {};
  BeginRound();
  canTurn = false;
  animationsCompleted = false;
  time = Game2048Rules::RoundSeconds(GameTarget);
  score_ = std::make_unique<SavedInt>(0.f);
  bestScore_ = LoadBest(Game2048Rules::BestScoreKey(GameTarget));
  if (const std::string& set = Settings::Get().game2048_board; !set.empty()) {
    if (auto start = Game2048Board::Parse(set)) {
      Arrange(*start);
      gameStarted = true;
      canTurn = true;
      co_return;
    }
    Log::Warning(Cat("2048: game2048_board '", set, "' is not four rows of four tiles; starting with random ones"));
  }
  // Two tiles open the round. The first runs beside this routine, the second is awaited, and
  // swipes stay off until it has faded in.
  StartRoutine(SpawnTile());
  co_await SpawnTile();
  gameStarted = true;
  canTurn = true;
}

// The new tile joins the board at once, so a second spawn in the same frame
// (the round's first two tiles) draws around it; the widget appears after
// the frames the rules' redraws stand for.
Routine Game2048Controller::SpawnTile() {
  const std::optional<Game2048Spawn> spawn = Game2048Rules::Spawn(board_);
  if (!spawn) {
    Log::Warning("2048: no free cell for a new tile");
    co_return;
  }
  board_.Set(spawn->cell, spawn->num);
  // tries = 3 means two occupied draws came first, so two frames pass; tries = 1 waits for none.
  for (int i = 1; i < spawn->tries; ++i) co_await Wait::EndOfFrame();
  Game2048Tile* tile = TakeFromPool();
  if (!tile) co_return;
  // Comes before the fade because it writes the image colour that FadeIn reads as its end value;
  // it also restores a colour left half faded by an interrupted fade.
  tile->SetNum(spawn->num);
  SetTile(spawn->cell.x, spawn->cell.y, tile);
  Place(tile, GetPosition(spawn->cell.x, spawn->cell.y));
  co_await FadeIn(tile);
}

Routine Game2048Controller::FadeIn(Game2048Tile* tile) {
  if (!tile->Image) co_return;
  const Color full = tile->Image->color;
  tile->Image->color = Color::Clear();
  const double start = Time::time();
  while (Time::time() - start < 0.075) {
    float t = static_cast<float>((Time::time() - start) / (animationTime * 0.5));
    tile->Image->color = Color::Lerp(Color::Clear(), full, std::min(t, 1.f));
    co_await Wait::EndOfFrame();
  }
  tile->Image->color = full;
}

// k is capped at 1, so the tile does not overshoot: frames of 0.06 s give k = 0.4, 0.8, then 1.
// Until then each frame lowers the shared flag again, so a slide that finished earlier does not
// speak for this one.
Routine Game2048Controller::MoveSlide(Game2048Tile* tile, Vector2 from, Vector2 to) {
  float elapsed = 0;
  for (;;) {
    co_await Wait::Frame();
    elapsed += Time::deltaTime();
    float k = std::min(elapsed / animationTime, 1.f);
    Place(tile, from + (to - from) * k);
    if (k >= 1) break;
    animationsCompleted = false;
  }
  animationsCompleted = true;
}

Routine Game2048Controller::MergeSlide(Game2048Tile* tile, Game2048Tile* partner) {
  // Move took this tile out of GameField without touching X and Y, so they still name the cell it
  // leaves.
  const Vector2 from = GetPosition(tile->X, tile->Y);
  float elapsed = 0;
  for (;;) {
    co_await Wait::Frame();
    elapsed += Time::deltaTime();
    float k = std::min(elapsed / animationTime, 1.f);
    // The partner may be sliding too: follow where it is now.
    Vector2 target = partner->TileRect ? partner->TileRect->anchoredPosition() : from;
    Place(tile, from + (target - from) * k);
    if (k >= 1) break;
    animationsCompleted = false;
  }
  animationsCompleted = true;
  ReturnToPool(tile);
}

Routine Game2048Controller::Move(Direction d) {
  if (!canTurn || !gameStarted) co_return;
  // Taken before the first wait, so a second Move that gets here finds it false and leaves.
  canTurn = false;
  const Game2048MoveResult result = Game2048Rules::Move(board_, d);
  if (!result.Changed()) {
    canTurn = true;
    co_return;
  }
  board_ = result.board;
  if (!result.merges.empty()) SoundEffects::Play("sounds/merge.wav");
  if (score_) score_->Change(static_cast<float>(result.scoreAdded));
  // Merge pass: the partner shows its new number after the slides.
  for (const Game2048Merge& m : result.merges) {
    // Both lookups use the cells as they were before any slide, so this pass must end before the
    // compaction pass moves tiles in GameField.
    Game2048Tile* leaving = GetTile(m.from.x, m.from.y);
    Game2048Tile* partner = GetTile(m.partner.x, m.partner.y);
    if (!leaving || !partner) continue;
    partner->NewNum = m.num;
    GameField[static_cast<size_t>(m.from.x)][static_cast<size_t>(m.from.y)] = nullptr;
    StartRoutine(MergeSlide(leaving, partner));
  }
  // Compaction pass.
  for (const Game2048Slide& s : result.slides) {
    // Slides are taken in the order given. In . 2 4 swiped left, the 2 must leave cell 1 before
    // the 4 enters it; the other way round, the lookup for the 2 would find the 4.
    Game2048Tile* tile = GetTile(s.from.x, s.from.y);
    if (!tile) continue;
    StartRoutine(MoveSlide(tile, GetPosition(s.from.x, s.from.y), GetPosition(s.to.x, s.to.y)));
    SetTile(s.to.x, s.to.y, tile);
  }
  // Drops the true left by an earlier move; no slide of this one can have finished yet, as each
  // waits a frame first. The first check therefore comes 0.4 s later.
  animationsCompleted = false;
  while (!animationsCompleted) co_await Wait::Seconds(0.4);
  for (int x = 0; x < N; ++x)
    for (int y = 0; y < N; ++y)
      if (Game2048Tile* t = GetTile(x, y)) t->UpdateNum();
  co_await Wait::Seconds(0.1);
  // A changed move leaves a free cell: a merge empties one and a slide needed one. The spawn may
  // fill the last, so the end test has to see the board after it.
  co_await SpawnTile();
  co_await TestEnd();
  // The end test may have closed the round; a closed round takes no moves.
  canTurn = gameStarted;
}

Routine Game2048Controller::TestEnd() {
  Player outcome = Game2048Rules::EndTest(board_, GameTarget);
  if (outcome != Player::None) {
    gameStarted = false;
    // Set before End(), as Reward works from it.
    winner = outcome;
    End();
  }
  co_return;
}

void Game2048Controller::FixedUpdate() {
  if (!gameStarted) return;
  time -= Time::fixedDeltaTime();
  if (time <= 0) {
    time = 0;
    End();  // nobody won: the countdown ran out
  }
}

void Game2048Controller::OnGUI() {
  if (Timer) Timer->text = pouty::ToString(static_cast<int>(std::trunc(std::max(time, 0.f))));
  if (Score) Score->text = score_ ? score_->ToString() : std::string("0");
  if (BestScore) BestScore->text = pouty::ToString(bestScore_);
}

void Game2048Controller::OnEnd() {
  canTurn = false;
  gameStarted = false;
  // The key is per target, so rounds with another GameTarget keep their own record.
  if (StoreBest(Game2048Rules::BestScoreKey(GameTarget), "2048", bestScore_, score())) bestScore_ = score();
}

int Game2048Controller::Reward(int level) {
  RewardInputs in;
  in.time = time;
  in.score = score();
  return RewardTable::Reward(PuzzleGame::Game2048, winner, level, in);
}

void Game2048Controller::OnClosed() { canTurn = false; }

}  // namespace pouty
