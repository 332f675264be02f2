// The minesweeper screen headless with the UI: the controller plays the
// rules' board on its cells, presses become taps or flags on the manual
// clock, and each outcome reaches the flowchart once with its reward.
#include "minigames/puzzles/sapper/sapper_controller.h"

#include <gtest/gtest.h>

#include <memory>

#include "minigames/puzzles/sapper/button_long_press.h"
#include "minigames/puzzles/sapper/sapper_cell.h"
#include "minigames/puzzles/sapper/sapper_screen.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/story/flowchart.h"
#include "tests/minigames/outcome_story.h"
#include "platform/ui/text.h"
#include "tests/platform/ui/ui_fixture.h"

namespace pouty {
namespace {

// Mines on a diagonal pair around the centre and eight along the top row,
// so the centre cell is a numbered one and a tap there ends nothing.
const std::vector<int> kMines{30, 50, 0, 1, 2, 3, 4, 5, 6, 7};

// Puts the real minesweeper screen on the UI fixture's canvas and swaps its random board for a
// known one. Tests act through the controller's own calls or through queued pointer and key input,
// then compare the board and the story's variables.
class SapperControllerTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    Random::Seed(11);
    outcomes = std::make_unique<OutcomeStory>(engine.scene().Create("Story"));
    story = outcomes->flowchart;
    game = BuildSapperScreen(canvas, story);
    screen = game->gameObject();
    screen->SetActive(true);
    Frame();
    // Replaces the board made on activation, so the screen must be active first. A mine's index is
    // y * 9 + x: 30 is (3, 3) and 50 is (5, 5), both touching the centre (4, 4), which therefore
    // shows 2. The rest fill the top row except (8, 0).
    game->Arrange(SapperRules::WithMines(9, 9, kMines));
    Frame();
  }
  Vector2 CentreOf(int x, int y) { return RectOf(game->GetCell(x, y)->gameObject())->ScreenRect().center(); }
  bool RunUntilClosed(double s = 3) { return engine.RunUntil([&] { return !screen->activeSelf(); }, s); }
  const SapperCellState& At(int x, int y) { return game->board().At(x, y); }
  std::string Last() const { return story->GetStringVariable("last"); }
  int Runs() const { return story->GetIntegerVariable("runs"); }

  std::unique_ptr<OutcomeStory> outcomes;
  Flowchart* story = nullptr;
  SapperController* game = nullptr;
  GameObject* screen = nullptr;
};

TEST_F(SapperControllerTest, FlaggingEveryMineWinsOnceWithFlagsAndTimeBonus) {
  engine.RunSeconds(20, 0.1);
  // Turns an index back into column and row, so 50 becomes (5, 5). The round is decided by the
  // tenth flag.
  for (int i : kMines) game->FlagCell(i % 9, i / 9);
  EXPECT_FALSE(game->gameStarted);
  EXPECT_FALSE(At(8, 8).hidden) << "a decided round shows the whole board";
  const float t = game->time;
  game->FlagCell(8, 8);  // a flag during the last second decides nothing more
  ASSERT_TRUE(RunUntilClosed());
  EXPECT_EQ(Last(), "Win");
  EXPECT_EQ(Runs(), 1);
  // Ten right flags pay 45 each, 450 in all. With about 20 s played the time part is 300 - 20 + 50
  // = 330, which makes 780.
  EXPECT_EQ(story->GetIntegerVariable("gameReward"), 450 + static_cast<int>(300.f - t + 50.f));
}

TEST_F(SapperControllerTest, AnOpenedMineLosesAfterASecondAndPaysTheRightFlags) {
  game->FlagCell(0, 0);
  game->FlagCell(8, 8);  // a wrong flag
  game->TapCell(3, 3);
  EXPECT_FALSE(game->gameStarted);
  // The screen stays up for a second after the mine so the player can see the board; this stops
  // just short of that.
  engine.RunSeconds(0.9);
  EXPECT_TRUE(screen->activeSelf());
  ASSERT_TRUE(RunUntilClosed());
  EXPECT_EQ(Last(), "Lose");
  // 10 for a lost round, plus 45 for the right flag, less 16 for the wrong one: 39.
  EXPECT_EQ(story->GetIntegerVariable("gameReward"), 10 + 45 - 16);
}

TEST_F(SapperControllerTest, RunningOutOfTimeEndsTheRoundAtTheNextActionWithTheFlagsOnTheBoard) {
  game->FlagCell(0, 0);
  // Sets the clock directly instead of playing five minutes; the 0.3 s below carries it past the
  // 300 s limit.
  game->time = 299.9f;  // most of the round gone by
  engine.RunSeconds(0.3);
  EXPECT_TRUE(screen->activeSelf()) << "the clock alone ends nothing";
  EXPECT_EQ(game->Timer->text, "0");
  game->FlagCell(1, 0);  // the next action: two right flags now
  ASSERT_TRUE(RunUntilClosed());
  EXPECT_EQ(Last(), "Lose");
  EXPECT_EQ(story->GetIntegerVariable("gameReward"), 10 + 90);
}

TEST_F(SapperControllerTest, APressIsATapAFlagOrNothing) {
  // `holdSeconds` is how long the button stays down. A short press opens the cell on release, a
  // press of one second flags it while still held, and leaving the cell cancels both.
  struct Case {
    const char* name;
    double holdSeconds;
    bool dragOff;
    bool opened, flagged;
  };
  const Case cases[] = {
      {"0.5 s", 0.5, false, true, false},
      {"1 s", 1.05, false, false, true},
      {"dragged off", 1.2, true, false, false},
  };
  for (const Case& c : cases) {
    // A new board for each case, because the one before may have opened or flagged the centre
    // cell. That cell has a number, so opening it floods nothing.
    game->Arrange(SapperRules::WithMines(9, 9, kMines));
    Frame();
    const Vector2 at = CentreOf(4, 4);
    Input::QueuePointerDown(at, 0);
    Frame();
    if (c.dragOff) {
      Input::QueuePointerMove(CentreOf(6, 4), 0);
      Frame();
    }
    // The dragged press lasts 1.2 s, longer than a flag needs, so it also shows that leaving the
    // cell stops the hold from counting.
    engine.RunSeconds(c.holdSeconds);
    EXPECT_EQ(At(4, 4).marked, c.flagged) << c.name << ": before the release";
    Input::QueuePointerUp(c.dragOff ? CentreOf(6, 4) : at, 0);
    Frame();
    Frame();
    EXPECT_EQ(!At(4, 4).hidden, c.opened) << c.name;
    // Checked again because the release that ends a long press must neither open the cell nor take
    // the new flag off.
    EXPECT_EQ(At(4, 4).marked, c.flagged) << c.name << ": after the release";
    EXPECT_TRUE(At(6, 4).hidden) << c.name << ": the cell released over is not tapped";
  }
}

TEST_F(SapperControllerTest, KeysMoveACursorOpenAndFlag) {
  auto key = [&](KeyCode k) {
    Input::QueueKey(k, true);
    Frame();
    Input::QueueKey(k, false);
    Frame();
  };
  key(KeyCode::DownArrow);  // shows the cursor where it is
  key(KeyCode::DownArrow);
  // The cursor begins at (0, 0): the first press only showed it, the second went to (0, 1), and
  // this one goes to (1, 1).
  key(KeyCode::RightArrow);
  key(KeyCode::Space);
  EXPECT_TRUE(At(1, 1).marked);
  key(KeyCode::Return);
  EXPECT_TRUE(At(1, 1).hidden) << "a flagged cell does not open";
  key(KeyCode::DownArrow);
  key(KeyCode::Return);
  EXPECT_FALSE(At(1, 2).hidden);
  // More presses than the nine columns, so the cursor would run off the board if the edge did not
  // hold it.
  for (int i = 0; i < 12; ++i) key(KeyCode::LeftArrow);
  EXPECT_EQ(game->cursorX(), 0) << "the cursor stops at the edge";
}

TEST_F(SapperControllerTest, CellsOutsideTheBoardAreIgnored) {
  const SapperBoard before = game->board();
  game->TapCell(-1, 0);
  game->TapCell(9, 0);
  game->FlagCell(0, 9);
  // SUCCESS is what a tap on a cell without neighbouring mines reports, and it is passed in here
  // without any tap, so the controller has to check the coordinates itself.
  game->OnCellClick(100, 100, SapperStatus::SUCCESS);
  EXPECT_EQ(game->board(), before);
}

TEST_F(SapperControllerTest, WrongSizesAreRefusedOrClampedWhenTheScreenIsMade) {
  LogCapture log;
  // Inactive at first, since sizes and mine count are checked on activation and must be set by
  // then.
  GameObject* o = engine.scene().Create("Crowded", canvas, false);
  auto* crowded = o->AddComponent<SapperController>();
  crowded->GameFlowchart = story;
  crowded->MinesCount = 100;
  crowded->Timer = game->Timer;
  crowded->CellsContainer = o;
  crowded->CellTemplate = [&](GameObject* p) {
    auto* cell = p->CreateChild("Cell")->AddComponent<SapperCell>();
    return cell;
  };
  o->SetActive(true);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "100 mines do not fit 81 cells"));
  // With 9 x 9 cells the 100 mines are cut to 81, and the board is still made.
  EXPECT_EQ(SapperRules::Mines(crowded->board()), 81);

  GameObject* b = engine.scene().Create("Broken", canvas, false);
  auto* broken = b->AddComponent<SapperController>();
  // Two faults at once, no width and no cell template: both must be logged, so the check may not
  // stop at the first one.
  broken->FieldSizeX = 0;
  b->SetActive(true);
  EXPECT_TRUE(broken->inert());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "CellTemplate"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "a field of 0 x 9"));
}

}  // namespace
}  // namespace pouty
