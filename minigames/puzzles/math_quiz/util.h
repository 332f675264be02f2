// Util: the quiz's shuffle over the engine's standard-library generator
// (Random::Std()), which --seed and tests seed, so a seeded run deals the
// same answer rows.
#pragma once

#include <random>
#include <utility>
#include <vector>

namespace pouty {

class Util {
 public:
  static std::mt19937& Random();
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
