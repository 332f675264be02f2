#include "minigames/puzzles/math_quiz/util.h"

#include "platform/engine/random.h"

namespace pouty {

std::mt19937& Util::Random() { return ::pouty::Random::Std(); }

int Util::Below(int n) {
  // Drawn by hand rather than through std::uniform_int_distribution, whose
  // draws differ between standard libraries: a seed deals the same row
  // whatever the game was built with.
  const uint64_t range = static_cast<uint64_t>(n);
  const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % range);
  uint64_t v;
  do v = Random()(); while (v >= limit);
  return static_cast<int>(v % range);
}

}  // namespace pouty
