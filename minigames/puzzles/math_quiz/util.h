// Util: the quiz's shuffle. It draws from the engine's Random, which --seed
// and tests seed; not from a second generator, because the masked numbers
// draw their masks from the standard one (Random::Std) whenever one is made
// anywhere in the scene, and a seeded run would then deal differently each
// time a screen gained a score.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace pouty {

class Util {
 public:
  // A uniform index in [0, n), n > 0.
  static int Below(int n);

  // Fisher-Yates from the end: while n > 1, draw k in [0, n), n -= 1, swap k and n.
  template <typename T>
  static void Shuffle(std::vector<T>& list) {
    int n = static_cast<int>(list.size());
    while (n > 1) {
      const int k = Below(n);
      --n;
      std::swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
    }
  }
};

}  // namespace pouty
