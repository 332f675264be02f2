// The drench screen headless on a 4 x 4 field: moves play the rules' steps
// on the cells, Nika answers on her turn only while the round runs, the
// palette is checked when the screen is made, and the outcome comes once.
#include "minigames/puzzles/drench/drench_controller.h"

#include <gtest/gtest.h>

#include <memory>

#include "minigames/puzzles/drench/drench_screen.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/screen.h"
#include "platform/story/flowchart.h"
#include "tests/minigames/outcome_story.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace pouty {
namespace {

// Four 2 x 2 blocks. The player starts in the top left corner on colour 0, Nika in the bottom
// right on colour 3.
const std::vector<std::string> kQuarters{"0011", "0011", "2233", "2233"};

class DrenchControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Random::Seed(9);
    Screen::Set(1080, 1920);
    engine.AddSystem(&input);
    main = engine.scene().Create("Main");
    outcomes = std::make_unique<OutcomeStory>(main);
    story = outcomes->flowchart;
    game = BuildDrenchScreen(main->CreateChild("Games"), story);
    // The field is cut to 4 x 4 before the screen is activated, to match the four-row boards the
    // tests arrange.
    game->FieldSizeX = game->FieldSizeY = 4;
    screen = game->gameObject();
    screen->SetActive(true);
    engine.RunFrames(3);
  }
  void TearDown() override {
    // The engine holds a pointer to input, and input, declared after engine, is destroyed first.
    // It must be taken out here, or the engine would outlive a system it still points to.
    engine.RemoveSystem(&input);
    Input::Reset();
  }
  // A finished round shows itself by the screen switching off. The result is false when that does
  // not happen within s seconds.
  bool RunUntilClosed(double s = 5) { return engine.RunUntil([&] { return !screen->activeSelf(); }, s); }
  std::string Last() const { return story->GetStringVariable("last"); }

  Engine engine;
  InputSystem input;
  GameObject* main = nullptr;
  std::unique_ptr<OutcomeStory> outcomes;
  Flowchart* story = nullptr;
  DrenchController* game = nullptr;
  GameObject* screen = nullptr;
};

TEST_F(DrenchControllerTest, AMovePlaysOnTheCellsAndHerAnswerEndsTheRoundOnce) {
  game->Arrange(DrenchRules::FromRows(kQuarters), Player::Human);
  game->OnButtonClick(0);  // the corner's own colour: the 0s become the player's
  ASSERT_TRUE(engine.RunUntil([&] { return game->lastPlayer == Player::AI; }, 2)) << "she answers";
  // Her 1 (a tie with 2, first in the palette) reaches the player's 0s.
  EXPECT_FALSE(game->gameStarted);
  // Her quarter turns 1 and joins the 1s above it, eight cells against the player's four, so the
  // round is lost.
  ASSERT_TRUE(RunUntilClosed());
  EXPECT_EQ(Last(), "Lose");
  EXPECT_EQ(story->GetIntegerVariable("runs"), 1);
  EXPECT_EQ(story->GetIntegerVariable("gameReward"), 10);
  // Cells are addressed column first, with row 0 at the top: (3, 0) is the top right corner.
  EXPECT_EQ(game->GetCell(3, 0)->color, game->Colors[1]) << "the cells show the board the rules left";
  EXPECT_EQ(game->GetCell(0, 0)->color, game->Colors[0]);
}

// The player goes from 2 cells to 4 with colour 1, then to 6 with colour 0. Nika goes from 1 cell
// to 3 with colour 0, then to 6 with colour 2, which brings her up against the player and ends the
// round at 6 each.
TEST_F(DrenchControllerTest, EqualTerritoriesAtTheEndPayTheTieThroughTheWinBlock) {
  game->Arrange(DrenchRules::FromRows({"2211", "0022", "2120", "0102"}), Player::Human);
  game->OnButtonClick(1);
  // Clicks are dropped while a move plays or it is her turn, so the second click has to wait until
  // the turn is back.
  ASSERT_TRUE(engine.RunUntil([&] { return game->currentPlayer == Player::Human; }, 2));
  game->OnButtonClick(0);
  ASSERT_TRUE(RunUntilClosed());
  EXPECT_EQ(DrenchRules::Territory(game->board(), Player::Human), 6);
  EXPECT_EQ(DrenchRules::Territory(game->board(), Player::AI), 6);
  EXPECT_EQ(Last(), "Win");
  EXPECT_EQ(story->GetIntegerVariable("gameReward"), 20) << "6 x trunc(0 x 0.125) + 20";
}

TEST_F(DrenchControllerTest, SheDoesNotMoveBeforeTheRoundRuns) {
  const DrenchBoard start = DrenchRules::FromRows(kQuarters);
  // The turn is already hers, so the started flag is the one thing that holds her back.
  game->Arrange(start, Player::AI, /*started=*/false);
  engine.RunSeconds(1);
  EXPECT_EQ(game->board(), start);
  EXPECT_TRUE(screen->activeSelf());
}

TEST_F(DrenchControllerTest, ColourButtonsWorkOnlyOnThePlayersMoveAndInsideThePalette) {
  const DrenchBoard start = DrenchRules::FromRows(kQuarters);
  game->Arrange(start, Player::Human);
  engine.RunFrames(1);
  EXPECT_TRUE(game->Buttons[2]->interactable);
  for (int b : {-1, 6, 100}) game->OnButtonClick(b);
  EXPECT_EQ(game->board(), start);
  // Number keys count from 1 and buttons from 0, so this key stands for Buttons[2].
  Input::QueueKey(KeyCode::Alpha3, true);  // colour 3, the 2s: the player's corner turns 2
  engine.RunFrames(1);
  Input::QueueKey(KeyCode::Alpha3, false);
  // The board takes the result at once; the cells are still catching up with it.
  EXPECT_EQ(game->board().colors[0], 2);
  EXPECT_EQ(game->currentPlayer, Player::None) << "nobody moves while the move plays";
  engine.RunFrames(1);
  EXPECT_FALSE(game->Buttons[2]->interactable);
  // Colour 1 is a valid choice here, so it is the running move that turns it away.
  game->OnButtonClick(1);
  EXPECT_EQ(game->board().colors[0], 2) << "a click during the move is ignored";
}

TEST_F(DrenchControllerTest, APaletteTooSmallOrTooFewColoursForTheButtonsIsRefused) {
  struct Case {
    size_t colours, buttons;
    const char* says;
  };
  // The first case fails on the palette alone, having no buttons. In the second the palette is
  // large enough but the third button has no colour.
  for (const Case& c : {Case{1, 0, "a palette of 1 colours"}, Case{2, 3, "3 buttons for 2 colours"}}) {
    LogCapture log;
    // Created inactive, so the palette and buttons are in place before activation runs the check.
    GameObject* o = main->CreateChild("Broken", false);
    auto* broken = o->AddComponent<DrenchController>();
    broken->GameFlowchart = story;
    broken->Colors.assign(c.colours, Color::White());
    for (size_t i = 0; i < c.buttons; ++i) broken->Buttons.push_back(o->CreateChild("B")->AddComponent<Button>());
    o->SetActive(true);
    EXPECT_TRUE(broken->inert()) << c.says;
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.says)) << c.says;
    // A refused controller must also take a click without starting a round.
    broken->OnButtonClick(0);
    engine.RunFrames(2);
    EXPECT_FALSE(broken->gameStarted);
  }
}

}  // namespace
}  // namespace pouty
