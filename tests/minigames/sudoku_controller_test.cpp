// The sudoku screen headless: selection and the offered digits, entries
// through the rules, and each outcome once with its reward.
#include "minigames/puzzles/sudoku/sudoku_controller.h"

#include <gtest/gtest.h>

#include <memory>

#include "minigames/puzzles/sudoku/sudoku_button.h"
#include "minigames/puzzles/sudoku/sudoku_screen.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/screen.h"
#include "platform/story/flowchart.h"
#include "tests/minigames/outcome_story.h"
#include "platform/ui/button.h"

namespace pouty {
namespace {

// The base grid with columns 0 and 1 empty: it has more than one solution
// (the two columns may trade digits), and any of them must win.
SudokuBoard TwoColumnsOpen() {
  SudokuBoard b = SudokuRules::Base();
  for (int r = 0; r < 9; ++r)
    for (int c : {0, 1}) {
      // Clearing the digit alone would leave the cell a given, and clicks on givens are ignored,
      // so both arrays change together.
      b.num[static_cast<size_t>(r * 9 + c)] = 0;
      b.given[static_cast<size_t>(r * 9 + c)] = false;
    }
  return b;
}

// Each test gets a screen built the normal way, joined to an outcome flowchart whose variables
// show how the round ended. Tests act through the click handlers or queued keys, then step the
// engine by hand.
class SudokuControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Random::Seed(5);
    Screen::Set(1080, 1920);
    engine.AddSystem(&input);
    GameObject* main = engine.scene().Create("Main");
    outcomes = std::make_unique<OutcomeStory>(main);
    story = outcomes->flowchart;
    game = BuildSudokuScreen(main->CreateChild("Games"), story);
    screen = game->gameObject();
    screen->SetActive(true);
    // Arrange waits for the round to have started, so that the known board replaces the one the
    // round began with. A start that takes over a second fails the fixture here.
    ASSERT_TRUE(engine.RunUntil([&] { return game->gameStarted; }, 1));
    game->Arrange(TwoColumnsOpen());
  }
  void TearDown() override {
    // `input` is declared after `engine` and is destroyed before it, so it leaves the engine while
    // both still exist. The reset keeps queued keys out of the next test.
    engine.RemoveSystem(&input);
    Input::Reset();
  }
  void Key(KeyCode k) {
    // Down and up each get their own frame; without the released frame a second press of the same
    // key, as with RightArrow below, would not be a new press.
    Input::QueueKey(k, true);
    engine.RunFrames(1);
    Input::QueueKey(k, false);
    engine.RunFrames(1);
  }
  bool RunUntilClosed(double s = 3) { return engine.RunUntil([&] { return !screen->activeSelf(); }, s); }
  std::string Last() const { return story->GetStringVariable("last"); }

  Engine engine;
  InputSystem input;
  std::unique_ptr<OutcomeStory> outcomes;
  Flowchart* story = nullptr;
  SudokuController* game = nullptr;
  GameObject* screen = nullptr;
};

TEST_F(SudokuControllerTest, AFullGridWinsEvenWhenItIsNotTheOriginalSolution) {
  const SudokuBoard base = SudokuRules::Base();
  // Twelve seconds on the clock make the time part of the reward count.
  engine.RunSeconds(12, 0.1);
  // Each row gets its two missing digits the wrong way round. Both columns lie in the same boxes,
  // so rows, columns and boxes still hold nine different digits. A field must be selected before
  // its digit, because the digit goes to the selected cell.
  for (int r = 0; r < 9; ++r) {
    game->OnFieldClick(r * 9 + 0);
    game->OnNumClick(base.num[static_cast<size_t>(r * 9 + 1)]);
    game->OnFieldClick(r * 9 + 1);
    game->OnNumClick(base.num[static_cast<size_t>(r * 9 + 0)]);
  }
  ASSERT_TRUE(SudokuRules::IsFull(game->board())) << SudokuRules::ToString(game->board());
  EXPECT_NE(game->board(), base);
  // Taken right after the last entry, since the reward is expected to follow from that moment and
  // not from when the screen closes. With t = 12.3 it is 300 - 12.3 + 50 = 337.7, cut to 337.
  const float t = game->time;
  ASSERT_TRUE(RunUntilClosed());
  EXPECT_EQ(Last(), "Win");
  EXPECT_EQ(story->GetIntegerVariable("runs"), 1);
  EXPECT_EQ(story->GetIntegerVariable("gameReward"), static_cast<int>(300.f - t + 50.f));
}

TEST_F(SudokuControllerTest, TheNumberButtonsOfferWhatTheCellMayTakeAndGivensStayPut) {
  game->OnFieldClick(2);  // a given: ignored
  EXPECT_EQ(game->selected(), -1);
  game->OnNumClick(5);
  EXPECT_EQ(game->board(), TwoColumnsOpen()) << "no selection, no entry";
  game->OnFieldClick(9);  // row 1, column 0: its row lacks 4 and 5
  // The button for digit d sits at index d - 1, so digit 4 is NumButtons[3].
  for (int d = 1; d <= 9; ++d)
    EXPECT_EQ(game->NumButtons[static_cast<size_t>(d - 1)]->interactable, d == 4 || d == 5) << d;
  game->OnNumClick(7);
  EXPECT_EQ(game->board().num[9], 0) << "a disabled digit is refused";
  game->OnNumClick(5);
  EXPECT_EQ(game->board().num[9], 5);
  EXPECT_TRUE(game->NumButtons[3]->interactable) << "the offer holds until the next selection";
  Key(KeyCode::Backspace);
  EXPECT_EQ(game->board().num[9], 0);
  // The digit 4 goes in without a new selection, because the offer made when cell 9 was selected
  // still stands.
  Key(KeyCode::Alpha4);
  EXPECT_EQ(game->board().num[9], 4);
  Key(KeyCode::RightArrow);
  EXPECT_EQ(game->selected(), 10) << "arrows move over the player's cells";
  Key(KeyCode::RightArrow);
  EXPECT_EQ(game->selected(), 10) << "no player's cell further right: it stays";
  Key(KeyCode::DownArrow);
  // One row down adds 9 to the index: 10 + 9 = 19, again an open cell in column 1.
  EXPECT_EQ(game->selected(), 19);
}

TEST_F(SudokuControllerTest, TheClockReachingItsLimitGivesNikaTheRoundOnce) {
  // This is 0.05 s short of 300, so a few frames carry the clock over the limit.
  game->time = 299.95f;
  ASSERT_TRUE(RunUntilClosed());
  EXPECT_EQ(Last(), "Lose");
  EXPECT_EQ(story->GetIntegerVariable("runs"), 1);
  EXPECT_EQ(story->GetIntegerVariable("gameReward"), 20);
}

TEST_F(SudokuControllerTest, AMissingNumberButtonIsNamedAndTheScreenStaysInert) {
  LogCapture log;
  // Created inactive, so the flowchart is in place before activation checks the references and the
  // number buttons are what is missing.
  GameObject* o = engine.scene().Create("Broken", nullptr, false);
  auto* broken = o->AddComponent<SudokuController>();
  broken->GameFlowchart = story;
  o->SetActive(true);
  EXPECT_TRUE(broken->inert());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "NumButtons[3]"));
  broken->OnFieldClick(0);
  broken->OnNumClick(1);
  EXPECT_EQ(broken->selected(), -1);
}

}  // namespace
}  // namespace pouty
