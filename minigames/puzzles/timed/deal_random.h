// DealRandom: a timed puzzle's own generator for its deals, tasks and
// colours. It is seeded from the run's seed (Random::seed(), which --seed
// and tests set) and the game's name, not drawn from the engine's shared
// stream: house banners, idle animations and every other draw in between
// would otherwise shift a seeded deal, and two runs with one --seed would
// agree only as long as nothing else in the game changed. Ranges follow
// the engine's: integers exclude the upper bound, reals include both.
#pragma once

#include <cstdint>
#include <random>
#include <string_view>

namespace pouty {

class DealRandom {
 public:
  explicit DealRandom(uint32_t seed) : g_(seed) {}
  // From the run's seed and `game`.
  explicit DealRandom(std::string_view game);

  int Range(int minInclusive, int maxExclusive);  // min when max <= min
  float Range(float minInclusive, float maxInclusive);

 private:
  // Draws by hand rather than through the standard distributions, whose
  // results differ between standard libraries.
  uint32_t Below(uint32_t n);
  std::mt19937 g_;
};

}  // namespace pouty
