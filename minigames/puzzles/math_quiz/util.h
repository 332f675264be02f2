// Util: the quiz's shuffle, over the quiz's own generator (DealRandom,
// seeded from the run's seed), so a seeded run deals the same rows whatever
// else in the game draws random numbers meanwhile.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "minigames/puzzles/timed/deal_random.h"

namespace pouty {

class Util {
 public:
  // Fisher-Yates from the end: while n > 1, draw k in [0, n), n -= 1, swap k and n.
  template <typename T>
  static void Shuffle(std::vector<T>& list, DealRandom& random) {
    int n = static_cast<int>(list.size());
    while (n > 1) {
      const int k = random.Range(0, n);
      --n;
      std::swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
    }
  }
};

}  // namespace pouty
