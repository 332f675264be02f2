// A timed puzzle's own generator: seeded by the run's seed and the game's
// name, untouched by other draws of the engine's Random, inside its ranges.
#include "minigames/puzzles/timed/deal_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/engine/random.h"

namespace pouty {
namespace {

// Draws by reference, so each call moves the caller's generator on by twenty values; two results
// are comparable only when both generators are fresh.
std::vector<int> Draws(DealRandom& r) {
  std::vector<int> v;
  for (int i = 0; i < 20; ++i) v.push_back(r.Range(0, 1000));
  return v;
}

TEST(DealRandomTest, TheRunsSeedAndTheGameDecideTheStreamNotOtherDraws) {
  // The seed is set before each DealRandom is built. The 37 draws below move the shared generator
  // on between seeding and construction, so equal streams show that its position does not leak in.
  Random::Seed(5);
  DealRandom a("memory");
  const std::vector<int> first = Draws(a);
  Random::Seed(5);
  for (int i = 0; i < 37; ++i) Random::Range(0, 10);  // banners, animations ... in between
  DealRandom b("memory");
  EXPECT_EQ(Draws(b), first);
  DealRandom other("eyes");
  EXPECT_NE(Draws(other), first) << "each game has its own stream";
  Random::Seed(6);
  DealRandom reseeded("memory");
  EXPECT_NE(Draws(reseeded), first) << "another --seed, another stream";
}

TEST(DealRandomTest, RangesKeepTheEnginesBounds) {
  DealRandom r(1);
  struct Case {
    int lo, hi;
  };
  for (const Case& c : {Case{0, 2}, Case{-3, 1}, Case{0, 99}, Case{7, 8}}) {
    // One counter for each value of the half-open range: -3 to 1 gives four slots, and v = -3
    // lands in slot 0.
    std::vector<int> seen(static_cast<size_t>(c.hi - c.lo), 0);
    for (int i = 0; i < 4000; ++i) {
      const int v = r.Range(c.lo, c.hi);
      ASSERT_GE(v, c.lo);
      ASSERT_LT(v, c.hi);
      ++seen[static_cast<size_t>(v - c.lo)];
    }
    for (int n : seen) EXPECT_GT(n, 0) << c.lo << ".." << c.hi << ": every value comes up";
  }
  // An empty or reversed range gives its lower bound back.
  EXPECT_EQ(r.Range(5, 5), 5);
  EXPECT_EQ(r.Range(5, 2), 5);
  // The bounds start crossed so that the first draw replaces them.
  float lo = 1, hi = 0;
  for (int i = 0; i < 4000; ++i) {
    const float v = r.Range(0.85f, 1.f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_GE(lo, 0.85f);
  EXPECT_LE(hi, 1.f);
  EXPECT_LT(lo, 0.86f);
  EXPECT_GT(hi, 0.99f);
}

}  // namespace
}  // namespace pouty
