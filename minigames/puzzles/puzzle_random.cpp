/*
 * Draws board numbers from the engine's Random, or from one lazily seeded generator when
 * puzzle_seed is not 0.
 */
#include "minigames/puzzles/puzzle_random.h"

#include <memory>
#include <random>

#include "platform/engine/random.h"
#include "platform/engine/settings.h"

namespace pouty {
namespace {
std::unique_ptr<std::mt19937>& Own() {
  static std::unique_ptr<std::mt19937> g;
  return g;
}
}  // namespace

int PuzzleRandom::Range(int lo, int hi) {
  const int seed = Settings::Get().puzzle_seed;
  if (seed == 0) return Random::Range(lo, hi);
  if (hi <= lo) return lo;
  auto& g = Own();
  if (!g) g = std::make_unique<std::mt19937>(static_cast<uint32_t>(seed));
  // The distribution includes both ends, hence hi - 1: Range(0, 6) yields 0 to 5.
  return std::uniform_int_distribution<int>(lo, hi - 1)(*g);
}

void PuzzleRandom::Reset() { Own().reset(); }

}  // namespace pouty
