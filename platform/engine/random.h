// Random: the engine's one generator. Integer ranges exclude the upper bound,
// real ranges include both. Seed() makes runs repeatable (--seed, tests).
// Code that the game describes as using "the standard library's generator"
// draws from Std(), a separate std::mt19937 seeded alongside.
#pragma once

#include <cstdint>
#include <random>

#include "platform/engine/math.h"

namespace pouty {

class Random {
 public:
  static void Seed(uint32_t seed);
  // The run's seed: the last one given to Seed, else the one drawn at start.
  // Consumers that need a stream no other draw can shift seed their own
  // generator from it.
  static uint32_t seed();
  static int Range(int minInclusive, int maxExclusive);  // min when max <= min
  static float Range(float minInclusive, float maxInclusive);
  static float value();  // 0..1 inclusive
  static Vector2 insideUnitCircle();
  static std::mt19937& Std();
};

}  // namespace pouty
