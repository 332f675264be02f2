// The 2048 screen headless: the controller plays the rules on its pooled
// tiles with the round's timings, and hands each outcome to its flowchart
// once. The fixture's flowchart counts the outcome blocks and what they pay.
#include "minigames/puzzles/game2048/game2048_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "minigames/puzzles/game2048/game2048_rules.h"
#include "minigames/puzzles/game2048/game2048_screen.h"
#include "minigames/puzzles/game2048/game2048_tile.h"
#include "minigames/puzzles/game2048/swiper.h"
#include "platform/audio/null/null_mixer.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/screen.h"
#include "platform/engine/settings.h"
#include "platform/story/flowchart.h"
#include "platform/story/story_loader.h"
#include "platform/ui/rect_transform.h"
#include "tests/minigames/outcome_story.h"

namespace pouty {
namespace {

class Game2048ControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Random::Seed(7);
    Screen::Set(1080, 1920);
    engine.AddSystem(&input);
    GameObject* main = engine.scene().Create("Main");
    story = OutcomeStory::Build(main, "game2048");
    game = BuildGame2048Screen(main->CreateChild("Games"), story);
    screen = game->gameObject();
  }
  void TearDown() override {
    engine.RemoveSystem(&input);
    Input::Reset();
  }

  void Open() {
    screen->SetActive(true);
    ASSERT_TRUE(engine.RunUntil([&] { return game->gameStarted && game->canTurn; }, 1));
  }
  // Until the move in progress is over (or the round is).
  void Settle() {
    ASSERT_TRUE(engine.RunUntil([&] { return game->canTurn || !screen->activeSelf(); }, 3));
  }
  int Count(const char* variable) const { return story->GetIntegerVariable(variable); }
  int TilesOnBoard() const { return Game2048Board::kSize * Game2048Board::kSize - game->Board().EmptyCount(); }
  int ActiveTiles() const {
    int n = 0;
    for (Game2048Tile* t : game->allTiles()) n += t->gameObject()->activeSelf() ? 1 : 0;
    return n;
  }

  Engine engine;
  InputSystem input;
  Flowchart* story = nullptr;
  Game2048Controller* game = nullptr;
  GameObject* screen = nullptr;
};

// The setting that sets every round's first board (pictures of a long
// round): the round starts on it with no random tile, and a setting that is
// not a board is said in the log and leaves the usual two tiles.
TEST_F(Game2048ControllerTest, TheBoardSettingStartsTheRoundOnItsTiles) {
  LogCapture log;
  Settings::Get().game2048_board = "2 4 8 16 / 32 64 128 . / . . . . / . . . .";
  Open();
  EXPECT_EQ(game->Board(), Game2048Board::FromRows({{2, 4, 8, 16}, {32, 64, 128, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}));
  EXPECT_EQ(ActiveTiles(), 7);
  screen->SetActive(false);
  Settings::Get().game2048_board = "2 4 8";
  Open();
  Settings::Reset();
  EXPECT_EQ(TilesOnBoard(), 2);
  EXPECT_TRUE(log.Contains("2048: game2048_board '2 4 8' is not four rows of four tiles"));
}

TEST_F(Game2048ControllerTest, AMovePlaysTheRulesOnTheTilesAndSpawnsOne) {
  Open();
  game->Arrange(Game2048Board::FromRows({{2, 2, 2, 2}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}));
  game->OnSwipe(Direction::Left);
  Settle();
  const Game2048Board b = game->Board();
  EXPECT_EQ(b.Get(0, 0), 4);
  EXPECT_EQ(b.Get(1, 0), 4);
  EXPECT_EQ(TilesOnBoard(), 3) << "two merged tiles and one new: " << b.ToString();
  EXPECT_EQ(game->score(), 4) << "trunc(sqrt(4)) for each merge";
  EXPECT_EQ(ActiveTiles(), TilesOnBoard()) << "merged tiles went back to the pool";
  EXPECT_EQ(static_cast<int>(game->Pool.size()) + TilesOnBoard(), 16);
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 4; ++y)
      if (Game2048Tile* t = game->GetTile(x, y)) {
        EXPECT_EQ(t->TileRect->anchoredPosition(), game->GetPosition(x, y)) << t->ToString();
        EXPECT_EQ(t->Num, t->NewNum) << t->ToString();
      }
}

// The live game draws its new tile through the rules: the same draws give
// the same cell and number as Game2048Rules::Spawn on the moved board.
TEST_F(Game2048ControllerTest, TheNewTileIsTheOneTheRulesDraw) {
  Open();
  const auto start = Game2048Board::FromRows({{2, 2, 4, 0}, {0, 4, 0, 8}, {0, 0, 0, 0}, {0, 0, 16, 0}});
  const Game2048Board moved = Game2048Rules::Move(start, Direction::Left).board;
  for (uint32_t seed : {1u, 2u, 3u, 99u}) {
    game->Arrange(start);
    Random::Seed(seed);
    const std::optional<Game2048Spawn> expected = Game2048Rules::Spawn(moved);
    ASSERT_TRUE(expected);
    Random::Seed(seed);
    game->OnSwipe(Direction::Left);
    Settle();
    Game2048Board withTile = moved;
    withTile.Set(expected->cell, expected->num);
    EXPECT_EQ(game->Board(), withTile) << "seed " << seed;
    Game2048Tile* shown = game->GetTile(expected->cell.x, expected->cell.y);
    ASSERT_NE(shown, nullptr) << "seed " << seed;
    EXPECT_EQ(shown->Num, expected->num);
  }
}

TEST_F(Game2048ControllerTest, ASwipeThatChangesNothingSpawnsNothing) {
  Open();
  const auto start = Game2048Board::FromRows({{2, 4, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}});
  game->Arrange(start);
  game->OnSwipe(Direction::Left);
  EXPECT_TRUE(game->canTurn) << "the next swipe may come at once";
  engine.RunSeconds(1);
  EXPECT_EQ(game->Board(), start);
}

TEST_F(Game2048ControllerTest, SwipesDuringAMoveAreDroppedNotQueued) {
  Open();
  game->Arrange(Game2048Board::FromRows({{2, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}));
  game->OnSwipe(Direction::Right);
  game->OnSwipe(Direction::Left);
  engine.RunFrames(3);
  game->OnSwipe(Direction::Down);
  Settle();
  EXPECT_EQ(game->Board().Get(3, 0), 2) << "only the first swipe moved: " << game->Board().ToString();
  EXPECT_EQ(TilesOnBoard(), 2);
}

TEST_F(Game2048ControllerTest, AFullBoardWithoutMovesLosesEvenWithTheTargetMade) {
  Open();
  // Left makes the 64 and leaves one cell, whose new tile (2 or 4) has no
  // equal neighbour: the board is full and stuck.
  game->Arrange(Game2048Board::FromRows({{32, 32, 8, 16}, {2, 4, 2, 32}, {4, 2, 4, 2}, {2, 4, 2, 4}}));
  game->OnSwipe(Direction::Left);
  Settle();
  EXPECT_EQ(game->winner, Player::AI);
  EXPECT_EQ(Count("loses"), 1);
  EXPECT_EQ(Count("wins"), 0);
  EXPECT_EQ(Count("paid"), 2) << "trunc(sqrt(8 x 0.5)) + trunc(0 x 0.5)";
  EXPECT_FALSE(screen->activeSelf());
  EXPECT_FALSE(game->canTurn) << "a closed round takes no moves";
}

TEST_F(Game2048ControllerTest, TheCountdownRunningOutPaysTenThroughTheWinBlock) {
  Open();
  engine.RunSeconds(127);
  EXPECT_TRUE(screen->activeSelf());
  engine.RunSeconds(2);
  EXPECT_EQ(game->winner, Player::None);
  EXPECT_EQ(Count("wins"), 1);
  EXPECT_EQ(Count("paid"), 10);
  EXPECT_FLOAT_EQ(game->time, 0);
  EXPECT_FALSE(screen->activeSelf());
}

TEST_F(Game2048ControllerTest, GivingUpTwiceInOneFrameChargesOnce) {
  Open();
  game->Close(false);
  game->Close(false);
  EXPECT_EQ(Count("surrenders"), 1);
  EXPECT_EQ(Count("paid"), -5);
  EXPECT_FALSE(game->gameStarted);
  EXPECT_FALSE(game->canTurn);
  engine.RunSeconds(130);
  EXPECT_EQ(Count("wins"), 0) << "no countdown runs on a closed screen";
}

TEST_F(Game2048ControllerTest, ATileCaughtInItsMergeSlideComesBackNextRound) {
  LogCapture log;
  Open();
  game->Arrange(Game2048Board::FromRows({{2, 2, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}));
  game->OnSwipe(Direction::Left);
  engine.RunSeconds(0.05);  // the merging tile is on neither the board nor the pool now
  game->Close(false);
  for (int round = 0; round < 20; ++round) {
    Open();
    EXPECT_EQ(TilesOnBoard(), 2) << "round " << round;
    EXPECT_EQ(ActiveTiles(), 2) << "no ghost tile on screen, round " << round;
    game->Close(false);
  }
  EXPECT_FALSE(log.Contains("pool is empty"));
}

TEST_F(Game2048ControllerTest, AFieldSizeOtherThanFourIsLoggedAndFourUsed) {
  LogCapture log;
  game->FieldSize = 5;
  Open();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "not supported"));
  EXPECT_EQ(game->FieldSize, 4);
  EXPECT_EQ(game->allTiles().size(), 16u);
}

TEST_F(Game2048ControllerTest, TheSwiperForgetsADestroyedController) {
  auto* outside = engine.scene().Create("Swiper")->AddComponent<Swiper>();
  game->swiper = outside;  // before the screen first wakes, as the editor sets it
  Open();
  EXPECT_EQ(outside->listenerCount(), 1);
  Engine::Destroy(screen);
  engine.RunFrames(1);
  EXPECT_EQ(outside->listenerCount(), 0);
  outside->OnSwipe(Direction::Left);  // reaches nobody
}

TEST_F(Game2048ControllerTest, KeysAndTouchesSwipe) {
  std::vector<Direction> seen;
  auto* swiper = engine.scene().Create("Swiper")->AddComponent<Swiper>();
  swiper->Subscribe([&](Direction d) { seen.push_back(d); });
  engine.RunFrames(1);
  struct Case {
    KeyCode key;
    Direction d;
  };
  const Case keys[] = {
      {KeyCode::UpArrow, Direction::Top},      {KeyCode::W, Direction::Top},    {KeyCode::K, Direction::Top},
      {KeyCode::DownArrow, Direction::Down},   {KeyCode::S, Direction::Down},   {KeyCode::J, Direction::Down},
      {KeyCode::LeftArrow, Direction::Left},   {KeyCode::A, Direction::Left},   {KeyCode::H, Direction::Left},
      {KeyCode::RightArrow, Direction::Right}, {KeyCode::D, Direction::Right}, {KeyCode::L, Direction::Right},
  };
  for (const Case& c : keys) {
    seen.clear();
    Input::QueueKey(c.key, true);
    engine.RunFrames(1);
    Input::QueueKey(c.key, false);
    engine.RunFrames(1);
    ASSERT_EQ(seen.size(), 1u) << KeyName(c.key);
    EXPECT_EQ(seen[0], c.d) << KeyName(c.key);
  }
  // 2 % of 1080 pixels is 21: a touch that far is no swipe, one pixel more is.
  EXPECT_EQ(swiper->dragDistance, 21);
  for (float dx : {21.f, 22.f}) {
    seen.clear();
    Input::QueuePointerDown({500, 500}, 0);
    engine.RunFrames(1);
    Input::QueuePointerUp({500 + dx, 500}, 0);
    engine.RunFrames(2);
    EXPECT_EQ(seen.size(), dx > 21 ? 1u : 0u) << dx;
  }
  EXPECT_EQ(seen, std::vector<Direction>{Direction::Right});
}

// What the player hears, on the null mixer: a merge, not a plain slide, and
// the stinger of the outcome.
TEST_F(Game2048ControllerTest, MergesAndTheOutcomeSound) {
  NullMixer mixer;
  AudioMixer::Install(&mixer);
  auto played = [&] {
    std::vector<std::string> clips;
    for (const auto& c : mixer.calls())
      if (c.what == "play") clips.push_back(c.clip);
    mixer.Clear();
    return clips;
  };
  Open();
  game->Arrange(Game2048Board::FromRows({{2, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}));
  game->OnSwipe(Direction::Right);
  Settle();
  EXPECT_EQ(played(), std::vector<std::string>{});
  game->Arrange(Game2048Board::FromRows({{32, 32, 8, 16}, {2, 4, 2, 32}, {4, 2, 4, 2}, {2, 4, 2, 4}}));
  game->OnSwipe(Direction::Left);
  Settle();
  EXPECT_EQ(played(), (std::vector<std::string>{"sounds/merge.wav", "sounds/lose.wav"}));
  AudioMixer::Install(nullptr);
}

// Tiles read by value: every power of two has its own number colour, and
// each stays readable (3:1, large text) on its own tile's blend.
TEST(Game2048TileLook, EachValueHasItsOwnReadableNumberColour) {
  auto luminance = [](Color c) {
    auto lin = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
  };
  const Game2048Tile defaults;
  std::vector<Color> seen;
  for (int n = 2; n <= 2048; n *= 2) {
    const Color ink = Game2048Tile::NumberColor(n);
    const Color back = Game2048Tile::ColorFor(n, defaults.StartColor, defaults.TargetColor);
    float a = luminance(ink), b = luminance(back);
    EXPECT_GE((std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f), 3.f) << n;
    for (const Color& other : seen) EXPECT_FALSE(other == ink) << n << " shares its colour";
    seen.push_back(ink);
  }
}

}  // namespace
}  // namespace pouty
