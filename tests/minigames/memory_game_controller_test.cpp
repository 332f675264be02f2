// The memory screen headless: the reveal, pairs played through the rules on
// the card widgets, the outcomes handed to the story once, the keyboard, and
// a board that cannot be dealt.
#include "minigames/puzzles/memory/memory_game_controller.h"

#include <gtest/gtest.h>

#include "minigames/puzzles/memory/memory_screen.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/null/null_mixer.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/screen.h"
#include "tests/minigames/outcome_story.h"

namespace pouty {
namespace {

// Plays the memory game in an engine without a display, with a null mixer that records sound calls
// and a flowchart that counts outcomes. SetUp builds the screen, and activating it starts the
// reveal; the tests then tap cards directly or queue keys and let engine time pass. Results are
// read back from the controller's board and card widgets, from the story's counters and from the
// mixer's list of calls. TearDown undoes the process-wide mixer and input state so that one test
// does not affect the next.
class MemoryControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Random::Seed(11);
    AudioMixer::Install(&mixer);
    Screen::Set(1080, 1920);
    engine.AddSystem(&input);
    GameObject* main = engine.scene().Create("Main");
    story = OutcomeStory::Build(main, "memory");
    ASSERT_NE(story, nullptr);
    game = BuildMemoryScreen(main->CreateChild("Games"), story);
    screen = game->gameObject();
  }
  void TearDown() override {
    // Members are destroyed in reverse order, so `input` goes before `engine`; it has to leave the
    // engine here, or the engine would still hold a pointer to a dead system. The mixer is a
    // member too, hence the null install below.
    engine.RemoveSystem(&input);
    Input::Reset();
    AudioMixer::Install(nullptr);
  }
  // Voices of `clip` that were played and never stopped.
  int Heard(const std::string& clip) const {
    // A stop is matched to its play by voice number alone, wherever it stands in the list, so two
    // plays of one clip are judged separately.
    int n = 0;
    for (const auto& c : mixer.calls()) {
      if (c.what != "play" || c.clip != clip) continue;
      bool stopped = false;
      for (const auto& s : mixer.calls()) stopped |= s.what == "stop" && s.voice == c.voice;
      n += stopped ? 0 : 1;
    }
    return n;
  }
  void Open() {
    // Activation begins the reveal, and gameStarted turns true when it is over. A failed ASSERT
    // leaves this helper but not the calling test.
    screen->SetActive(true);
    ASSERT_TRUE(engine.RunUntil([&] { return game->gameStarted; }, 6));
  }
  // The other card with card i's picture.
  int Partner(int i) const {
    const auto& p = game->board().pictures;
    for (int j = 0; j < static_cast<int>(p.size()); ++j)
      if (j != i && p[static_cast<size_t>(j)] == p[static_cast<size_t>(i)]) return j;
    return -1;
  }
  int Count(const char* v) const { return story->GetIntegerVariable(v); }
  void Key(KeyCode k) {
    // One frame down and one frame up, so that two calls with the same key count as two presses.
    Input::QueueKey(k, true);
    engine.RunFrames(1);
    Input::QueueKey(k, false);
    engine.RunFrames(1);
  }

  NullMixer mixer;
  Engine engine;
  InputSystem input;
  Flowchart* story = nullptr;
  MemoryGameController* game = nullptr;
  GameObject* screen = nullptr;
};

TEST_F(MemoryControllerTest, TheBoardIsShownThenTurnedBackAndTapsWaitForIt) {
  screen->SetActive(true);
  engine.RunSeconds(1);
  EXPECT_FALSE(game->gameStarted);
  for (MemoryGameCard* c : game->GameField) EXPECT_TRUE(c->faceUp());
  game->OnCardClick(0);
  EXPECT_EQ(game->board().selected, -1) << "a tap during the reveal is ignored";
  ASSERT_TRUE(engine.RunUntil([&] { return game->gameStarted; }, 6));
  engine.RunSeconds(0.2);
  for (MemoryGameCard* c : game->GameField) {
    EXPECT_FALSE(c->faceUp());
    EXPECT_FLOAT_EQ(c->transform().localScale.x, 1) << "every flip finished";
  }
}

TEST_F(MemoryControllerTest, ClearingTheBoardWinsOncePayingForTheSecondsLeft) {
  Open();
  for (int i = 0; i < 12; ++i) {
    // Each pair is cleared at its lower card, so the higher one is skipped when the loop reaches
    // it. The body therefore runs six times for twelve cards, which gives the six merge sounds
    // expected below.
    if (game->board().cards[static_cast<size_t>(i)] == MemoryCardState::Gone) continue;
    const int j = Partner(i);
    game->OnCardClick(i);
    game->OnCardClick(j);
    game->OnCardClick(i);  // a third tap while the pair waits: ignored
    engine.RunSeconds(0.12);
    EXPECT_FALSE(game->GameField[static_cast<size_t>(i)]->gameObject()->activeSelf()) << i;
    EXPECT_FALSE(game->GameField[static_cast<size_t>(j)]->gameObject()->activeSelf()) << j;
  }
  // Read right after the last pair, because the reward depends on the seconds played: with 2.5 s
  // on the clock, 60 - 2.5 + 35 = 92.5 is cut to 92.
  const float played = game->time;
  EXPECT_EQ(game->winner, Player::Human);
  engine.RunSeconds(1);
  EXPECT_EQ(Count("wins"), 1);
  EXPECT_EQ(Count("loses"), 0);
  EXPECT_EQ(Count("paid"), static_cast<int>(60.f - played + 35.f)) << played;
  EXPECT_FALSE(screen->activeSelf());
  EXPECT_EQ(Heard("sounds/merge.wav"), 6);
  EXPECT_EQ(Heard("sounds/win.wav"), 1) << "closing the screen does not cut its win sound";
}

TEST_F(MemoryControllerTest, TwoDifferentPicturesTurnBackAndTheClockRunningOutLoses) {
  Open();
  const int a = 0;
  // A picture lies on two cards, so if card 1 is card 0's partner, card 2 cannot be.
  int b = 1;
  if (Partner(a) == b) b = 2;
  game->OnCardClick(a);
  game->OnCardClick(b);
  engine.RunSeconds(0.3);
  EXPECT_FALSE(game->GameField[a]->faceUp());
  EXPECT_FALSE(game->GameField[static_cast<size_t>(b)]->faceUp());
  EXPECT_TRUE(game->GameField[a]->gameObject()->activeSelf());
  // Together with the 0.3 s above this takes the clock past its 60 s limit.
  engine.RunSeconds(60);
  EXPECT_EQ(game->winner, Player::AI);
  engine.RunSeconds(1);
  EXPECT_EQ(Count("loses"), 1);
  EXPECT_EQ(Count("paid"), 10) << "trunc(0 x 0.5) + 10";
  engine.RunSeconds(5);
  EXPECT_EQ(Count("loses") + Count("wins"), 1);
}

TEST_F(MemoryControllerTest, ArrowsMoveTheFocusAndEnterTurnsTheCard) {
  Open();
  Key(KeyCode::RightArrow);
  Key(KeyCode::DownArrow);
  // The cards lie four to a row: column 1 of the second row is 1 + 4 = 5, and its left edge is
  // card 4.
  EXPECT_EQ(game->focusedCard(), 5);
  Key(KeyCode::LeftArrow);
  Key(KeyCode::LeftArrow);  // the left edge holds it
  EXPECT_EQ(game->focusedCard(), 4);
  Key(KeyCode::Return);
  EXPECT_EQ(game->board().selected, 4);
  EXPECT_TRUE(game->GameField[4]->faceUp());
  Key(KeyCode::Escape);
  EXPECT_EQ(Count("surrenders"), 1);
  EXPECT_EQ(Count("paid"), -5);
}

TEST_F(MemoryControllerTest, ABoardWithoutCardsOrPicturesIsReportedAndStaysInert) {
  for (bool noCards : {true, false}) {
    LogCapture log;
    // Created inactive, so that the fields can be filled in before activation makes the controller
    // look at them. Each pass leaves out one of the two things a deal needs.
    GameObject* o = engine.scene().Create(noCards ? "NoCards" : "NoPictures", nullptr, false);
    auto* g = o->AddComponent<MemoryGameController>();
    g->GameFlowchart = story;
    if (!noCards) g->GameField = game->GameField;
    else g->Sprites = game->Sprites;
    o->SetActive(true);
    // Longer than the 60 s limit, so a clock that ran on this board would show up as a loss.
    engine.RunSeconds(70);
    EXPECT_TRUE(g->inert());
    EXPECT_TRUE(log.Contains(LogLevel::Error, noCards ? "NoCards: the memory board has no cards"
                                                      : "NoPictures: the memory board has no pictures"));
    EXPECT_FALSE(g->gameStarted);
    EXPECT_EQ(Count("wins") + Count("loses"), 0);
  }
}

}  // namespace
}  // namespace pouty
