// The eyes game: its rules on plain rounds (the lighter tile, the shrinking
// bonus, the countdown that waits between turns, the end table) and the
// screen headless, painting exactly one lighter tile and ending once.
#include "minigames/puzzles/eyes/eyes_game_controller.h"

#include <gtest/gtest.h>

#include <cmath>

#include "minigames/puzzles/eyes/eyes_screen.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/screen.h"
#include "platform/ui/image.h"
#include "tests/minigames/outcome_story.h"

namespace pouty {
namespace {

// A round in play, without waiting out the pause. The order matters: BeginTurn picks the colours
// and stops the clock, then Reveal picks the odd tile and starts it.
EyesRound Shown(DealRandom& random, int tiles = 16) {
  EyesRound r = EyesRules::NewRound(tiles);
  EyesRules::BeginTurn(r, random);
  EyesRules::Reveal(r, random);
  return r;
}

TEST(EyesRulesTest, OneTileIsLighterByATenthInsideTheColourRange) {
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    DealRandom random(seed);
    EyesRound r = EyesRules::NewRound(16);
    EXPECT_FLOAT_EQ(EyesRules::BeginTurn(r, random), EyesRules::FIRST_PAUSE);
    EXPECT_FALSE(r.running);
    for (float c : {r.base.r, r.base.g, r.base.b}) {
      EXPECT_GE(c, 0.1f);
      // A base of at most 0.9 leaves room for the added tenth, so the odd colour is not cut off at
      // 1 and the difference stays a full tenth.
      EXPECT_LE(c, 0.9f);
    }
    EXPECT_LE(r.odd.r, 1.f);
    EXPECT_NEAR(r.odd.r - r.base.r, 0.1f, 1e-6f);
    EXPECT_NEAR(r.odd.b - r.base.b, 0.1f, 1e-6f);
    EyesRules::Reveal(r, random);
    EXPECT_GE(r.rightId, 0);
    EXPECT_LT(r.rightId, 16);
    EXPECT_TRUE(r.running);
    EXPECT_FLOAT_EQ(EyesRules::BeginTurn(r, random), EyesRules::PAUSE) << "later turns pause 0.1 s";
  }
  // Red would be 1.05 and is held at 1, green goes from 0.5 to 0.6, and alpha is left alone.
  const Color c = EyesRules::Lighter({0.95f, 0.5f, 0.9f, 1});
  EXPECT_EQ(c.r, 1.f);
  EXPECT_FLOAT_EQ(c.g, 0.6f);
  EXPECT_LE(c.b, 1.f);
  EXPECT_EQ(c.a, 1.f);
}

// The bonus is multiplied by 0.82 at each hit, starting from 2: 1.64, 1.3448, 1.102736 and so on.
// The 13th is about 0.1516, still above the minimum, so it shrinks once more to about 0.1243 and
// stays there. That is why the lower bound checked is the minimum times the factor, not the
// minimum itself.
TEST(EyesRulesTest, EachHitAddsLessTimeUntilTheBonusIsAtMostFifteenHundredths) {
  DealRandom random(5);
  EyesRound r = Shown(random);
  std::vector<float> bonuses;
  for (int hit = 0; hit < 20; ++hit) {
    // No Step runs in this loop, so the change in the timer is the bonus alone.
    const float before = r.selectedTimer;
    ASSERT_EQ(EyesRules::Tap(r, r.rightId), EyesTap::Hit);
    bonuses.push_back(r.selectedTimer - before);
    // A new turn has to be begun and revealed after each hit, since taps between turns are
    // ignored.
    EyesRules::BeginTurn(r, random);
    EyesRules::Reveal(r, random);
  }
  EXPECT_NEAR(bonuses[0], 1.64f, 1e-5f);
  EXPECT_NEAR(bonuses[1], 1.3448f, 1e-5f);
  EXPECT_NEAR(bonuses[2], 1.102736f, 1e-5f);
  for (size_t i = 1; i < bonuses.size(); ++i) {
    if (bonuses[i - 1] > EyesRules::MIN_BONUS) EXPECT_LT(bonuses[i], bonuses[i - 1]) << i;
    else EXPECT_FLOAT_EQ(bonuses[i], bonuses[i - 1]) << "the bonus stops shrinking, hit " << i;
    EXPECT_GT(bonuses[i], EyesRules::MIN_BONUS * EyesRules::BONUS_FACTOR) << i;
  }
  EXPECT_EQ(r.rightS.Value(), 20);
}

TEST(EyesRulesTest, TheCountdownWaitsBetweenTurnsAndTapsThenAreIgnored) {
  DealRandom random(6);
  EyesRound r = EyesRules::NewRound(16);
  EyesRules::BeginTurn(r, random);
  // Ten seconds of steps, five times the starting countdown, must leave the clock untouched while
  // the turn is hidden.
  for (int i = 0; i < 500; ++i) EXPECT_FALSE(EyesRules::Step(r, 0.02f));
  EXPECT_FLOAT_EQ(r.selectedTimer, EyesRound::SELECT_TIME);
  for (int t : {0, 5, 15}) EXPECT_EQ(EyesRules::Tap(r, t), EyesTap::Ignored) << "the pause";
  EyesRules::Reveal(r, random);
  // Ids outside 0 to 15 are ignored while the clock runs; counting them as misses would end the
  // round.
  for (int t : {-1, 16, 400}) EXPECT_EQ(EyesRules::Tap(r, t), EyesTap::Ignored) << t;
  // Starts at 1 because the step that ends the countdown leaves the loop before it is counted. Two
  // seconds at 0.02 make about 100 steps, and the cap of 1000 keeps a stuck clock from hanging the
  // test.
  int steps = 1;
  while (!EyesRules::Step(r, 0.02f) && steps < 1000) ++steps;
  EXPECT_NEAR(steps * 0.02f, EyesRound::SELECT_TIME, 0.021f);
  EXPECT_TRUE(EyesRules::Over(r));
}

TEST(EyesRulesTest, TheEndTable) {
  struct Case {
    int hits;
    bool miss;  // else the countdown ran out
    Player outcome;
  };
  // The line lies between 13 and 14 hits, and how the round ended does not move it: a miss after
  // 14 hits still wins.
  const Case cases[] = {{0, true, Player::AI}, {13, false, Player::AI}, {13, true, Player::AI},
                        {14, true, Player::Human}, {14, false, Player::Human}, {30, true, Player::Human}};
  for (const Case& c : cases) {
    DealRandom random(1);
    EyesRound r = Shown(random);
    // Sets the hit count directly, so no bonus is added and the clock still has its starting time.
    r.rightS.Value(c.hits);
    EXPECT_FALSE(EyesRules::Over(r));
    // The tile after the right one is wrong but on the field; the modulo wraps 15 to 0.
    if (c.miss) EXPECT_EQ(EyesRules::Tap(r, (r.rightId + 1) % 16), EyesTap::Miss);
    else while (!EyesRules::Step(r, 0.02f)) {}
    EXPECT_TRUE(EyesRules::Over(r));
    EXPECT_EQ(EyesRules::Outcome(r), c.outcome) << c.hits << (c.miss ? " and a miss" : " and the clock");
  }
}

TEST(EyesRulesTest, TheTimerShowsTheShortestExactDecimal) {
  // Small values must not turn into exponent form, and negative or NaN times show as 0.
  const std::pair<float, const char*> cases[] = {
      {2.f, "2"}, {1.64f, "1.64"}, {0.00001f, "0.00001"}, {3.3448f, "3.3448"},
      {0.f, "0"}, {-0.5f, "0"},   {std::nanf(""), "0"},
  };
  for (auto [v, text] : cases) EXPECT_EQ(EyesGameController::TimerText(v), text) << v;
}

class EyesControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Random::Seed(13);
    Screen::Set(1080, 1920);
    engine.AddSystem(&input);
    GameObject* main = engine.scene().Create("Main");
    story = OutcomeStory::Build(main, "eyes");
    // A fatal failure in SetUp keeps the test body from running, so the tests can use story
    // without checking it.
    ASSERT_NE(story, nullptr);
    game = BuildEyesScreen(main->CreateChild("Games"), story);
    screen = game->gameObject();
  }
  void TearDown() override {
    // As a later member, input is destroyed before engine, so the engine must let go of it first.
    engine.RemoveSystem(&input);
    Input::Reset();
  }
  // Two seconds cover the longest pause, the 1.1 s before the first turn. A failed ASSERT here
  // leaves only this helper, not the calling test.
  void WaitForTurn() { ASSERT_TRUE(engine.RunUntil([&] { return game->gameStarted; }, 2)); }
  // Counts tiles painted exactly in the round's odd colour, so none match while the turn is still
  // hidden.
  int Lighter() const {
    int n = 0;
    for (Image* t : game->GameField) n += t->color == game->round().odd ? 1 : 0;
    return n;
  }
  int Count(const char* v) const { return story->GetIntegerVariable(v); }

  Engine engine;
  InputSystem input;
  Flowchart* story = nullptr;
  EyesGameController* game = nullptr;
  GameObject* screen = nullptr;
};

TEST_F(EyesControllerTest, ExactlyOneTileIsLighterOnceTheTurnShows) {
  screen->SetActive(true);
  engine.RunSeconds(1);
  EXPECT_FALSE(game->gameStarted) << "the first turn waits 1.1 s";
  EXPECT_EQ(Lighter(), 0);
  // The pause must not use up any of the countdown.
  EXPECT_FLOAT_EQ(game->round().selectedTimer, 2);
  WaitForTurn();
  EXPECT_EQ(Lighter(), 1);
  EXPECT_EQ(game->GameField[static_cast<size_t>(game->round().rightId)]->color, game->round().odd);
  for (Image* t : game->GameField) EXPECT_FLOAT_EQ(t->transform().localScale.x, 1) << "the pop has settled";
}

TEST_F(EyesControllerTest, ThirteenHitsAndTheClockLoseFourteenAndAMissWin) {
  struct Case {
    int hits;
    bool miss;
    const char* block;
    int paid;
  };
  const Case cases[] = {{13, false, "loses", 10}, {14, true, "wins", 70}};
  // Both rounds run on one screen and one flowchart, whose counters carry over. Each case
  // therefore compares with the values before it, and the second shows that reopening starts
  // afresh.
  for (const Case& c : cases) {
    const int before = Count(c.block), paidBefore = Count("paid");
    screen->SetActive(true);
    for (int i = 0; i < c.hits; ++i) {
      WaitForTurn();
      game->OnCardClick(game->round().rightId);
    }
    // The last tap needs a revealed turn too; during the pause the miss would be ignored.
    WaitForTurn();
    if (c.miss) game->OnCardClick((game->round().rightId + 1) % 16);
    // Thirteen bonuses add about 8.4 s to the first 2 s, so 30 s is enough for the clock to run
    // out.
    ASSERT_TRUE(engine.RunUntil([&] { return !screen->activeSelf(); }, 30)) << c.hits;
    EXPECT_EQ(Count(c.block), before + 1) << c.hits;
    EXPECT_EQ(Count("paid") - paidBefore, c.paid) << c.hits;
  }
  EXPECT_EQ(Count("wins") + Count("loses"), 2) << "one End a round";
}

TEST_F(EyesControllerTest, ArrowsAndEnterTapTheFocusedTile) {
  screen->SetActive(true);
  WaitForTurn();
  const int target = game->round().rightId;
  // Focus starts on tile 0 of a grid four wide: tile 6 takes two steps right and one down, tile 0
  // none.
  for (int i = 0; i < target % 4; ++i) {
    Input::QueueKey(KeyCode::RightArrow, true);
    engine.RunFrames(1);
    // The key is released for a frame so that the next round of the loop is a new press.
    Input::QueueKey(KeyCode::RightArrow, false);
    engine.RunFrames(1);
  }
  for (int i = 0; i < target / 4; ++i) {
    Input::QueueKey(KeyCode::DownArrow, true);
    engine.RunFrames(1);
    Input::QueueKey(KeyCode::DownArrow, false);
    engine.RunFrames(1);
  }
  EXPECT_EQ(game->focusedTile(), target);
  Input::QueueKey(KeyCode::Return, true);
  engine.RunFrames(1);
  EXPECT_EQ(game->round().rightS.Value(), 1);
}

TEST_F(EyesControllerTest, AScreenWithoutTilesIsReportedAndStaysInert) {
  LogCapture log;
  // Created inactive so that the flowchart is set, and the tile list still empty, when activation
  // checks the screen.
  GameObject* o = engine.scene().Create("NoTiles", nullptr, false);
  auto* g = o->AddComponent<EyesGameController>();
  g->GameFlowchart = story;
  o->SetActive(true);
  // Longer than the first pause and the countdown together, so a round that had started would have
  // reported an outcome by now.
  engine.RunSeconds(10);
  EXPECT_TRUE(g->inert());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "NoTiles: the eyes game has no tiles"));
  EXPECT_EQ(Count("wins") + Count("loses"), 0);
}

}  // namespace
}  // namespace pouty
