// The magic square: the deal on plain alphabets, and the screen writing
// "focus" for the story at every opening.
#include "minigames/puzzles/magic_square/magic_square_controller.h"

#include <gtest/gtest.h>

#include <set>

#include "minigames/puzzles/magic_square/magic_square_card.h"
#include "minigames/puzzles/magic_square/magic_square_screen.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/story/flowchart.h"
#include "platform/story/story_loader.h"
#include "platform/ui/text.h"

namespace pouty {
namespace {

// Splitting looks at spaces, not characters, so a symbol that takes several bytes in UTF-8, such
// as the star, stays whole. Blank text gives an empty list, not a list with an empty symbol.
TEST(MagicSquareRulesTest, SymbolsSplitAtSpacesWithoutEmptyOnes) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"a b c", {"a", "b", "c"}}, {"  a   b ", {"a", "b"}}, {"★", {"★"}}, {"", {}}, {"   ", {}},
  };
  for (const auto& [text, want] : cases) EXPECT_EQ(MagicSquareRules::SplitSymbols(text), want) << '"' << text << '"';
}

// Repeats the deal for a hundred seeds, because some properties must hold in each deal and others
// only show across many.
TEST(MagicSquareRulesTest, TheNineDifferencesShowTheFocusAndNothingElseIsForced) {
  const auto alphabet = MagicSquareRules::SplitSymbols("a b c d e f g h i j k l");
  std::set<std::string> focusSeen;
  bool card90Differs = false, card99Differs = false;
  for (uint32_t seed = 1; seed <= 100; ++seed) {
    DealRandom random(seed);
    const MagicSquareDeal d = MagicSquareRules::Deal(alphabet, random);
    ASSERT_EQ(d.set.size(), 8u);
    ASSERT_EQ(d.cards.size(), 99u);
    EXPECT_EQ(std::set<std::string>(d.set.begin(), d.set.end()).size(), 8u) << "eight different symbols";
    focusSeen.insert(d.focus);
    // Every two-digit number minus its digits lands on a focus card.
    for (int n = 10; n <= 99; ++n) {
      // Taking both digits away leaves nine times the tens digit: 47 - 4 - 7 = 36. The results are
      // therefore 9, 18 and so on up to 81, the nine cards that must show the focus.
      const int k = n - n / 10 - n % 10;
      ASSERT_TRUE(MagicSquareRules::isMagic(k)) << n;
      // Cards are numbered from 1 but stored from 0, hence k - 1.
      EXPECT_EQ(d.cards[static_cast<size_t>(k - 1)].symbol, d.focus) << n;
    }
    for (const MagicSquareFace& f : d.cards) {
      EXPECT_NE(std::find(d.set.begin(), d.set.end(), f.symbol), d.set.end());
      // Colour channels stay between 0.85 and 1, which keeps the tints pale, and alpha is checked
      // below to be fully opaque.
      for (float c : {f.color.r, f.color.g, f.color.b}) {
        EXPECT_GE(c, 0.85f);
        EXPECT_LE(c, 1.f);
      }
      EXPECT_EQ(f.color.a, 1.f);
    }
    // Gathered over the seeds, since a single deal may put the focus on card 90 or 99 by chance.
    card90Differs |= d.cards[89].symbol != d.focus;
    card99Differs |= d.cards[98].symbol != d.focus;
  }
  EXPECT_TRUE(card90Differs && card99Differs) << "90 and 99 are not forced to the focus";
  EXPECT_GT(focusSeen.size(), 6u) << "the focus varies from deal to deal";
  // 90 and 99 divide by nine but lie beyond 81, the largest difference a two-digit number can
  // give, so they do not count as magic.
  for (int n : {0, 1, 8, 90, 99, 100, -9}) EXPECT_FALSE(MagicSquareRules::isMagic(n)) << n;
}

// With fewer symbols than the usual eight, the set is the whole alphabet. One symbol therefore
// fills the cards, the focus included, and an empty alphabet gives no cards and an empty focus.
TEST(MagicSquareRulesTest, SmallAlphabetsAreDealtWhole) {
  DealRandom random(4);
  const MagicSquareDeal one = MagicSquareRules::Deal({"☀"}, random);
  EXPECT_EQ(one.focus, "☀");
  for (const MagicSquareFace& f : one.cards) EXPECT_EQ(f.symbol, "☀");
  const MagicSquareDeal three = MagicSquareRules::Deal({"x", "y", "z"}, random);
  EXPECT_EQ(std::set<std::string>(three.set.begin(), three.set.end()), (std::set<std::string>{"x", "y", "z"}));
  const MagicSquareDeal none = MagicSquareRules::Deal({}, random);
  EXPECT_TRUE(none.cards.empty());
  EXPECT_TRUE(none.focus.empty());
}

// Builds the real screen next to a small flowchart whose two blocks do nothing but count their
// runs. The tests read those counters to learn which block a close has run.
class MagicSquareScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Random::Seed(2);
    GameObject* main = engine.scene().Create("Main");
    Diagnostics diag;
    auto def = LoadFlowchartText(R"(
flowchart: magic_square
variables:
  focus: string
  reveals: int
  backs: int
blocks:
  Reveal:
    - set: {var: reveals, op: add, value: 1}
  Back:
    - set: {var: backs, op: add, value: 1}
)",
                                 "magic_square.yaml", diag);
    // A fatal failure in SetUp keeps the test body from running, so the pointers set below are not
    // used while null.
    ASSERT_TRUE(diag.ok()) << diag.Format();
    story = main->CreateChild("Story")->AddComponent<Flowchart>();
    story->Load(def);
    trick = BuildMagicSquareScreen(main->CreateChild("Games"), story);
    screen = trick->gameObject();
    engine.AddSystem(&input);
  }
  void TearDown() override {
    // The engine was handed a pointer to input, which is declared after it and so destroyed first.
    // It has to be unhooked here, while both are alive.
    engine.RemoveSystem(&input);
    Input::Reset();
  }
  // Holds the key for one frame and releases it in the next, so that a second Press of the same
  // key is a new press. Each call moves the engine on by two frames.
  void Press(KeyCode k) {
    Input::QueueKey(k, true);
    engine.RunFrames(1);
    Input::QueueKey(k, false);
    engine.RunFrames(1);
  }
  Engine engine;
  InputSystem input;
  Flowchart* story = nullptr;
  MagicSquareController* trick = nullptr;
  GameObject* screen = nullptr;
};

TEST_F(MagicSquareScreenTest, EveryOpeningDealsAnewAndOverwritesFocus) {
  std::set<std::string> focuses;
  for (int opening = 0; opening < 12; ++opening) {
    screen->SetActive(true);
    engine.RunFrames(1);
    ASSERT_EQ(trick->cards.size(), 99u);
    const std::string focus = story->GetStringVariable("focus");
    EXPECT_EQ(focus, trick->deal().focus);
    focuses.insert(focus);
    for (int k = 9; k <= 81; k += 9) {
      EXPECT_EQ(trick->cards[static_cast<size_t>(k - 1)]->Symbol->text, focus) << k;
      EXPECT_EQ(trick->cards[static_cast<size_t>(k - 1)]->Number->text, std::to_string(k));
    }
    // Even openings close with true and run Reveal, odd ones close with false and run Back. Twelve
    // openings give the six runs of each expected below.
    trick->Close(opening % 2 == 0);
    EXPECT_FALSE(screen->activeSelf());
  }
  EXPECT_GT(focuses.size(), 1u) << "a redeal picks its own focus";
  EXPECT_EQ(story->GetIntegerVariable("reveals"), 6);
  EXPECT_EQ(story->GetIntegerVariable("backs"), 6);
  trick->Close(true);  // already closed: nothing runs
  EXPECT_EQ(story->GetIntegerVariable("reveals"), 6);
}

TEST_F(MagicSquareScreenTest, TheEnterThatOpensTheTableDoesNotCloseItButALaterOneDoes) {
  screen->SetActive(true);
  Press(KeyCode::Return);
  EXPECT_TRUE(screen->activeSelf());
  // Return was ignored in the first frames after opening; half a second later the same key closes
  // the table and runs Reveal.
  engine.RunSeconds(0.5);
  Press(KeyCode::Return);
  EXPECT_FALSE(screen->activeSelf());
  EXPECT_EQ(story->GetIntegerVariable("reveals"), 1);
  screen->SetActive(true);
  engine.RunSeconds(0.5);
  Press(KeyCode::Escape);
  EXPECT_EQ(story->GetIntegerVariable("backs"), 1);
}

// The symbols are three spaces, which split into nothing. The error must be logged, the story
// variable left alone and any card text left empty.
TEST_F(MagicSquareScreenTest, AnAlphabetWithoutSymbolsIsReportedAndDealsNothing) {
  LogCapture log;
  // Created inactive, so the fields can be filled in before SetActive starts the controller.
  GameObject* o = engine.scene().Create("Blank", nullptr, false);
  auto* blank = o->AddComponent<MagicSquareController>();
  blank->FocusFlowchart = story;
  blank->Symbols = "   ";
  blank->CardsContainer = trick->CardsContainer;
  blank->CardTemplate = trick->CardTemplate;
  // A known value, so that a write of an empty focus would show up as well.
  story->SetStringVariable("focus", "before");
  o->SetActive(true);
  engine.RunFrames(1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Blank: the magic square has no symbols"));
  EXPECT_EQ(story->GetStringVariable("focus"), "before");
  for (MagicSquareCard* c : blank->cards) EXPECT_EQ(c->Symbol->text, "");
}

}  // namespace
}  // namespace pouty
