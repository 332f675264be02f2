// The tic-tac-toe screen headless: the controller plays the rules' board on
// its cells with the round's timings and hands each outcome to its
// flowchart once. The fixture's flowchart counts the blocks and what they pay.
#include "minigames/puzzles/tictactoe/tictactoe_controller.h"

#include <gtest/gtest.h>

#include <memory>

#include "minigames/puzzles/tictactoe/tictactoe_screen.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/screen.h"
#include "platform/story/flowchart.h"
#include "tests/minigames/outcome_story.h"
#include "persistence/save_controller.h"
#include "platform/engine/paths.h"
#include "platform/ui/image.h"

#include <cstdlib>
#include <filesystem>

namespace pouty {
namespace {

// Rows are parted by slashes, with X for the player, O for her and a dot for a free cell. Cells
// count from 0 along the rows, so in "XX./OO./..." the free cells are 2, 5, 6, 7 and 8.
TicTacToeBoard B(const char* rows) { return TicTacToeRules::FromString(rows); }

// The screen is built as in the game and hung under `main`, which stays a member because some
// tests add a store or a second controller beside it. The flowchart's variables are the tests'
// record of outcomes.
class TicTacToeControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Random::Seed(3);
    Screen::Set(1080, 1920);
    engine.AddSystem(&input);
    main = engine.scene().Create("Main");
    outcomes = std::make_unique<OutcomeStory>(main);
    story = outcomes->flowchart;
    game = BuildTicTacToeScreen(main->CreateChild("Games"), story);
    screen = game->gameObject();
    screen->SetActive(true);
    engine.RunFrames(1);
  }
  void TearDown() override {
    // The engine outlives `input`, which is declared after it, so the system is taken out before
    // either is destroyed.
    engine.RemoveSystem(&input);
    Input::Reset();
  }
  bool RunUntilClosed(double seconds = 5) { return engine.RunUntil([&] { return !screen->activeSelf(); }, seconds); }
  // Names the outcome block that ran last; `runs` tells whether it ran more than once.
  std::string Last() const { return story->GetStringVariable("last"); }

  Engine engine;
  InputSystem input;
  GameObject* main = nullptr;
  std::unique_ptr<OutcomeStory> outcomes;
  Flowchart* story = nullptr;
  TicTacToeController* game = nullptr;
  GameObject* screen = nullptr;
};

TEST_F(TicTacToeControllerTest, EachEndingRunsItsBlockOnceWithItsReward) {
  struct Case {
    const char* board;
    Player first;
    int playerCell;  // -1: she moves
    const char* block;
    int reward;      // at level 0; -1: the quick-win bonus, trunc(50 - t)
    const char* after;
  };
  // In the first case the player completes row 0 at cell 2. In the second she completes row 1 at
  // cell 5, although the player also threatens cell 2. In the third the last free cell is filled
  // and no line results.
  const Case cases[] = {
      {"XX./OO./...", Player::Human, 2, "Win", -1, "XXX/OO./..."},
      {"XX./OO./X..", Player::AI, -1, "Lose", 5, "XX./OOO/X.."},
      {"XOX/XOO/OX.", Player::Human, 8, "Standoff", 10, "XOX/XOO/OXX"},
  };
  for (const Case& c : cases) {
    // The previous case ended with the screen closed, so it is opened again before the board is
    // laid out.
    screen->SetActive(true);
    game->Arrange(B(c.board), c.first);
    // All cases share one flowchart, so the count starts again from zero for each.
    story->SetIntegerVariable("runs", 0);
    if (c.playerCell >= 0) game->OnHumanTurn(c.playerCell);
    ASSERT_TRUE(RunUntilClosed()) << c.board;
    EXPECT_EQ(Last(), c.block) << c.board;
    EXPECT_EQ(story->GetIntegerVariable("runs"), 1) << c.board;
    EXPECT_EQ(TicTacToeRules::ToString(game->board()), c.after);
    // The bonus is worked out from the clock as it stands after closing, which includes the fade
    // and the pause. A time of 1.2 gives 48.8, cut to 48.
    const int want = c.reward >= 0 ? c.reward : static_cast<int>(50.f - game->time);
    EXPECT_EQ(story->GetIntegerVariable("gameReward"), want) << c.board;
    EXPECT_GT(game->time, TicTacToeController::kFadeSeconds) << "the clock ran through the fade and the pause";
  }
}

TEST_F(TicTacToeControllerTest, TapsOnTakenOrMissingCellsOrOutOfTurnAreIgnored) {
  game->Arrange(B("X../.O./..."), Player::Human);
  // The first three lie outside 0 to 8; cells 0 and 4 already carry marks.
  for (int cell : {-1, 9, 1000, 0, 4}) game->OnHumanTurn(cell);
  EXPECT_EQ(TicTacToeRules::ToString(game->board()), "X../.O./...");
  EXPECT_EQ(game->currentPlayer, Player::Human);
  // No frame runs between these calls, so the mark on 2 is still fading and the turn belongs to
  // None. That is what turns away both later moves.
  game->OnHumanTurn(2);
  game->OnHumanTurn(6);  // during the fade of the mark on 2
  game->SetTurn(Player::AI, 6, {});  // nor may she: nobody moves during a fade
  EXPECT_EQ(TicTacToeRules::ToString(game->board()), "X.X/.O./...");
  EXPECT_EQ(game->currentPlayer, Player::None);
}

TEST_F(TicTacToeControllerTest, AMarkFadesInOverItsTimeAndStopsOpaque) {
  game->Arrange(TicTacToeRules::Empty(), Player::Human);
  game->OnHumanTurn(4);
  Image* mark = game->GameFieldImages[4];
  // Halfway values are checked with a wide margin, since the exact alpha depends on how the frames
  // fall.
  engine.RunSeconds(0.2);
  EXPECT_GT(mark->color.a, 0.3f);
  EXPECT_LT(mark->color.a, 0.7f);
  // Steps of about 0.14 s do not land evenly on the end of the fade, so an alpha of exactly 1
  // shows that it is capped there.
  engine.RunSeconds(0.25, 1.0 / 7);  // long frames must not overshoot
  EXPECT_EQ(mark->color.a, 1.f);
  EXPECT_NE(game->currentPlayer, Player::None) << "the move passed on once the mark was shown";
}

TEST_F(TicTacToeControllerTest, KeysPlayTheCellsInKeypadLayout) {
  struct Case {
    KeyCode key;
    int cell;
  };
  // On a keypad 7 8 9 is the top row and 1 2 3 the bottom one, while cells count from the top. Key
  // 7 is therefore cell 0, key 4 cell 3, key 2 cell 7 and key 3 cell 8.
  for (const Case& c : {Case{KeyCode::Alpha7, 0}, Case{KeyCode::Alpha3, 8}, Case{KeyCode::Alpha4, 3}, Case{KeyCode::Alpha2, 7}}) {
    game->Arrange(TicTacToeRules::Empty(), Player::Human);
    Input::QueueKey(c.key, true);
    engine.RunFrames(1);
    Input::QueueKey(c.key, false);
    engine.RunFrames(1);
    EXPECT_EQ(game->board()[static_cast<size_t>(c.cell)], Player::Human) << KeyName(c.key);
  }
}

TEST_F(TicTacToeControllerTest, GivingUpMidRoundCountsHerWinAndNothingFollows) {
  game->Arrange(B("XX./OO./..."), Player::Human);
  // The tally is compared with its value before the surrender, so the test does not depend on
  // where it starts.
  const int before = game->tsundereWins();
  game->OnHumanTurn(2);  // the winning mark is fading when the player gives up
  game->Close(false);
  EXPECT_EQ(Last(), "Surrendered");
  EXPECT_EQ(story->GetIntegerVariable("gameReward"), -5);
  EXPECT_EQ(game->tsundereWins(), before + 1);
  screen->SetActive(false);
  // Long enough for the fading mark to have finished and reported the win, had the surrender not
  // ended the round. `runs` staying at 1 shows that no second block followed.
  engine.RunSeconds(2);
  EXPECT_EQ(story->GetIntegerVariable("runs"), 1);
}

TEST_F(TicTacToeControllerTest, SheMovesWhenItIsHerTurnAndSaysSoWhenSheLetsAThreatThrough) {
  // Over seeded rounds from one threat: she either blocks or, when she lets
  // it through, plays elsewhere and her Error line follows her mark.
  int errors = 0;
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    Random::Seed(seed);
    screen->SetActive(true);
    game->Arrange(B("XX./.O./..."), Player::AI);
    // The flowchart's count grows over all seeds, so each round is judged by its difference.
    const int before = story->GetIntegerVariable("errors");
    // The turn returns to the player only after her mark has been shown, by which time the Error
    // line must have run if it was due.
    ASSERT_TRUE(engine.RunUntil([&] { return game->currentPlayer == Player::Human; }, 3)) << seed;
    // Cell 2 is the only cell that stops the player's row, and with a single O she has no line of
    // her own to finish first.
    const bool blocked = game->board()[2] == Player::AI;
    EXPECT_EQ(story->GetIntegerVariable("errors") - before, blocked ? 0 : 1) << seed;
    errors += blocked ? 0 : 1;
  }
  // At four blocks in five, twelve rounds without a miss have a chance of about 7 percent. Fixed
  // seeds make the result the same on each run, but a change in the order of draws can shift it.
  EXPECT_GT(errors, 0) << "no seed let the threat through";
}

TEST_F(TicTacToeControllerTest, TalliesAreReadAgainAtEveryRestartSoNewerStoredOnesAreNotOverwritten) {
  // mkdtemp writes the final name into this buffer, so it must be a writable array and not a
  // pointer to a literal.
  char tmpl[] = "/tmp/pouty-tictactoe-XXXXXX";
  const std::filesystem::path data = mkdtemp(tmpl);
  Paths::SetDataDir(data);
  auto* store = main->CreateChild("SaveController")->AddComponent<SaveController>();
  ASSERT_EQ(SaveController::Instance, store);
  store->SetInt("TTTtsundere", 3);
  store->SetInt("TTTtotal", 7);
  // SetUp opened the screen before the store existed. Closing and opening it starts a round that
  // reads the stored 7 and counts itself, giving 8.
  screen->SetActive(false);
  screen->SetActive(true);  // a round: the store's tallies, one more round
  EXPECT_EQ(game->totalRounds(), 8);
  EXPECT_EQ(store->GetInt("TTTtotal", 0), 8);
  screen->SetActive(false);
  // A cloud copy from another device arrives between rounds.
  store->SetInt("TTTtsundere", 40);
  // The next start must count from 50 to 51. A controller that trusted its own earlier 8 would
  // write 9 over the newer tally.
  store->SetInt("TTTtotal", 50);
  screen->SetActive(true);
  EXPECT_EQ(game->totalRounds(), 51);
  game->Close(false);  // her win by surrender counts on from the newer tally
  EXPECT_EQ(store->GetInt("TTTtsundere", 0), 41);
  // The total stays at 51 because a round is counted when it starts; the surrender adds only to
  // her wins, 40 to 41.
  EXPECT_EQ(store->GetInt("TTTtotal", 0), 51);
  // The store goes before its folder, so that no later save is aimed at a folder already removed.
  engine.DestroyImmediate(store->gameObject());
  std::filesystem::remove_all(data);
}

TEST_F(TicTacToeControllerTest, AMissingReferenceIsNamedAndTheScreenStaysInert) {
  LogCapture log;
  // Stays inactive until the component is attached. None of its references are set, and the log
  // names the first cell image.
  GameObject* other = main->CreateChild("Broken", false);
  auto* broken = other->AddComponent<TicTacToeController>();
  other->SetActive(true);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "GameFieldImages[0]"));
  EXPECT_TRUE(broken->inert());
  broken->OnHumanTurn(4);
  engine.RunSeconds(0.5);
  EXPECT_EQ(TicTacToeRules::ToString(broken->board()), ".../.../...");
}

}  // namespace
}  // namespace pouty
