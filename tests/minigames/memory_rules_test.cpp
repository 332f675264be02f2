// The pairs game's rules on plain boards: the deal, a pair's life from the
// first tap to its resolution, the 3 s turn-back, and the end test.
#include "minigames/puzzles/memory/memory_rules.h"

#include <gtest/gtest.h>

#include <map>


namespace pouty {
namespace {

using S = MemoryCardState;

// Cards 0 and 1 share picture 0, cards 2 and 3 picture 1.
MemoryBoard TwoPairs() {
  // Filled by hand instead of dealt, so the tests know which cards match. Fields not set here keep
  // their defaults, with no card selected.
  MemoryBoard b;
  b.pictures = {0, 0, 1, 1};
  b.cards.assign(4, S::Down);
  return b;
}

TEST(MemoryRulesTest, TheDealPutsEachOfHalfTheCardsPicturesOnExactlyTwoCards) {
  // `pictures` is how many are available and `pairs` how many must be dealt. Twelve cards need 12
  // / 2 = 6 pictures; with 4 available, 4 pairs are dealt, 4 cards stay empty and a problem is
  // reported. Thirteen cards give 6 pairs and one card over, also a problem, while no cards at all
  // is none.
  struct Case {
    int cards, pictures, pairs;
    bool problem;
  };
  const Case cases[] = {
      {12, 9, 6, false}, {12, 6, 6, false}, {12, 4, 4, true}, {13, 9, 6, true},
      {2, 1, 1, false},  {0, 9, 0, false},  {12, 0, 0, true},
  };
  for (const Case& c : cases)
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      DealRandom random(seed);
      std::string problem;
      const MemoryBoard b = MemoryRules::Deal(c.cards, c.pictures, random, &problem);
      const std::string where = std::to_string(c.cards) + " cards, " + std::to_string(c.pictures) + " pictures";
      ASSERT_EQ(b.size(), c.cards) << where;
      EXPECT_EQ(!problem.empty(), c.problem) << where << ": " << problem;
      std::map<int, int> seen;
      for (int i = 0; i < b.size(); ++i) {
        const int p = b.pictures[static_cast<size_t>(i)];
        // A card left without a picture has a negative picture number and starts as Gone, so it
        // cannot be tapped or counted as part of a pair.
        EXPECT_EQ(b.cards[static_cast<size_t>(i)], p >= 0 ? S::Down : S::Gone) << where;
        if (p >= 0) ++seen[p];
        EXPECT_LT(p, c.pictures) << where;
      }
      EXPECT_EQ(static_cast<int>(seen.size()), c.pairs) << where;
      for (auto [p, n] : seen) EXPECT_EQ(n, 2) << where << ", picture " << p;
      EXPECT_EQ(b.DealtPairs(), c.pairs) << where;
      // With 12 cards and no pictures every card is Gone, and still Cleared must be false; the
      // state of the cards alone does not decide it.
      EXPECT_FALSE(b.Cleared()) << "a fresh deal, or nothing dealt, is no cleared board: " << where;
    }
}

TEST(MemoryRulesTest, TheSameSeedDealsTheSameBoard) {
  // Two generators with one seed, because drawing numbers advances a generator and a shared one
  // would go on from where the first deal stopped.
  DealRandom first(99), second(99);
  const MemoryBoard a = MemoryRules::Deal(12, 9, first);
  const MemoryBoard b = MemoryRules::Deal(12, 9, second);
  EXPECT_EQ(a.pictures, b.pictures);
}

TEST(MemoryRulesTest, APairIsComparedAfterTheSecondTap) {
  struct Case {
    const char* name;
    int first, second;
    MemoryResolution::Kind kind;
    std::vector<S> after;
  };
  const Case cases[] = {
      {"same picture", 0, 1, MemoryResolution::Kind::Pair, {S::Gone, S::Gone, S::Down, S::Down}},
      {"other picture", 1, 2, MemoryResolution::Kind::Mismatch, {S::Down, S::Down, S::Down, S::Down}},
      {"the card itself", 3, 3, MemoryResolution::Kind::SameCard, {S::Down, S::Down, S::Down, S::Down}},
  };
  for (const Case& c : cases) {
    MemoryBoard b = TwoPairs();
    EXPECT_EQ(MemoryRules::Tap(b, c.first), MemoryTap::Selected) << c.name;
    EXPECT_FLOAT_EQ(b.selectedTimer, MemoryBoard::SELECT_TIME) << c.name;
    EXPECT_EQ(MemoryRules::Tap(b, c.second), MemoryTap::Compare) << c.name;
    // The second card stays face up until Resolve, which gives a screen time to show both pictures
    // before they leave or turn back.
    EXPECT_EQ(b.cards[static_cast<size_t>(c.second)], S::Up) << c.name;
    const MemoryResolution r = MemoryRules::Resolve(b);
    EXPECT_EQ(r.kind, c.kind) << c.name;
    // The resolution carries both card numbers in tap order, since the board has already forgotten
    // its selection when Resolve returns. Tapping card 3 twice reports 3 and 3 and turns it back
    // down: a card equals its own picture but is no pair.
    EXPECT_EQ(r.first, c.first) << c.name;
    EXPECT_EQ(r.second, c.second) << c.name;
    EXPECT_EQ(b.cards, c.after) << c.name;
    EXPECT_EQ(b.selected, -1) << c.name;
    EXPECT_FALSE(b.Resolving()) << c.name;
  }
}

TEST(MemoryRulesTest, TapsWhileAPairIsResolvedAndTapsOffTheBoardAreIgnored) {
  MemoryBoard b = TwoPairs();
  for (int off : {-1, 4, 1000}) EXPECT_EQ(MemoryRules::Tap(b, off), MemoryTap::Ignored) << off;
  MemoryRules::Tap(b, 0);
  MemoryRules::Tap(b, 2);
  const MemoryBoard waiting = b;
  EXPECT_EQ(MemoryRules::Tap(b, 3), MemoryTap::Ignored) << "a third tap";
  EXPECT_EQ(MemoryRules::Tap(b, 0), MemoryTap::Ignored);
  EXPECT_EQ(b.cards, waiting.cards);
  // Still a mismatch of cards 0 and 2: had the tap on 3 replaced the first card, pictures 1 and 1
  // would have made a pair.
  EXPECT_EQ(MemoryRules::Resolve(b).kind, MemoryResolution::Kind::Mismatch);
  // A card that has left the board takes no taps.
  MemoryRules::Tap(b, 0);
  MemoryRules::Tap(b, 1);
  MemoryRules::Resolve(b);
  EXPECT_EQ(MemoryRules::Tap(b, 1), MemoryTap::Ignored);
  EXPECT_EQ(b.selected, -1);
}

TEST(MemoryRulesTest, ALoneCardTurnsBackAfterThreeSecondsButNotWhileItsPairWaits) {
  MemoryBoard b = TwoPairs();
  MemoryRules::Tap(b, 2);
  // Starts at 1 because the step that turns the card back ends the loop without being counted in
  // it. The bound of 1000 steps, 20 s of game time, stops the loop if no card ever turns.
  int steps = 1;
  while (MemoryRules::Step(b, 0.02f) < 0 && steps < 1000) ++steps;
  // 3 s in steps of 0.02 s is about 150 steps; the tolerance is just over one step, as the
  // rounding of repeated float subtraction may move the end by one.
  EXPECT_NEAR(steps * 0.02f, MemoryBoard::SELECT_TIME, 0.021f);
  EXPECT_EQ(b.cards[2], S::Down);
  EXPECT_EQ(b.selected, -1);

  // The timer would end during the compare wait: the second tap stops it, and
  // the compare still sees both cards.
  MemoryRules::Tap(b, 0);
  // Uses the count measured above, not a computed 150, so it stops exactly one step short whatever
  // the rounding did.
  for (int i = 0; i < steps - 1; ++i) MemoryRules::Step(b, 0.02f);
  ASSERT_EQ(b.selected, 0) << "one step before the turn-back";
  MemoryRules::Tap(b, 1);
  // Ten steps are 0.2 s, well beyond the single step the first card had left, so a timer still
  // running would turn it back here.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(MemoryRules::Step(b, 0.02f), -1) << i;
  EXPECT_EQ(b.cards[0], S::Up);
  const MemoryResolution r = MemoryRules::Resolve(b);
  EXPECT_EQ(r.kind, MemoryResolution::Kind::Pair);
  EXPECT_EQ(b.cards[0], S::Gone);
}

TEST(MemoryRulesTest, TheClockIsTestedBeforeTheBoard) {
  struct Case {
    float time;
    bool cleared;
    Player outcome;
  };
  // The limit itself still belongs to the player: at exactly 60 s a cleared board wins, at 60.02 s
  // the same board loses.
  const Case cases[] = {
      {59.98f, false, Player::None}, {59.98f, true, Player::Human}, {60.f, true, Player::Human},
      {60.02f, true, Player::AI},    {60.02f, false, Player::AI},
  };
  for (const Case& c : cases) {
    MemoryBoard b = TwoPairs();
    b.time = c.time;
    if (c.cleared) b.cards.assign(4, S::Gone);
    EXPECT_EQ(MemoryRules::EndTest(b), c.outcome) << c.time << (c.cleared ? " cleared" : "");
  }
  // A board cleared in the step whose clock passes 60 s is lost.
  MemoryBoard b = TwoPairs();
  b.cards = {S::Gone, S::Gone, S::Down, S::Down};
  // Resolve empties the board at 59.99 s, then the step moves the clock to about 60.01 s before
  // the end test looks at either.
  b.time = 59.99f;
  MemoryRules::Tap(b, 2);
  MemoryRules::Tap(b, 3);
  MemoryRules::Resolve(b);
  MemoryRules::Step(b, 0.02f);
  EXPECT_EQ(MemoryRules::EndTest(b), Player::AI);
}

}  // namespace
}  // namespace pouty
