/*
 * Draws from two generators with separate state, the private one behind Range, value and
 * insideUnitCircle, and Std for outside callers, so draws on one do not shift the other. Seed
 * resets both.
 */
#include "platform/engine/random.h"

#include <cmath>

namespace pouty {
namespace {
uint32_t& SeedValue() {
  static uint32_t s = std::random_device{}();
  return s;
}
std::mt19937& Engine() {
  static std::mt19937 g{SeedValue()};
  return g;
}
}  // namespace

std::mt19937& Random::Std() {
  static std::mt19937 g{std::random_device{}()};
  return g;
}

uint32_t Random::seed() { return SeedValue(); }

void Random::Seed(uint32_t seed) {
  SeedValue() = seed;
  Engine().seed(seed);
  Std().seed(seed ^ 0x9e3779b9u);
}

int Random::Range(int lo, int hi) {
  if (hi <= lo) return lo;
  return std::uniform_int_distribution<int>(lo, hi - 1)(Engine());
}

float Random::Range(float lo, float hi) {
  if (hi <= lo) return lo;
  // 24 random bits over [0, 2^24] inclusive gives both ends exactly.
  uint32_t bits = std::uniform_int_distribution<uint32_t>(0, 1u << 24)(Engine());
  float t = static_cast<float>(bits) / static_cast<float>(1u << 24);
  float v = lo + (hi - lo) * t;
  // Rounding in the sum can land just past hi.
  return v > hi ? hi : v;
}

float Random::value() { return Range(0.f, 1.f); }

Vector2 Random::insideUnitCircle() {
  float a = Range(0.f, 2 * Mathf::PI);
  // The root spreads points evenly over the area: a quarter of draws fall within radius 0.5, which
  // holds a quarter of the disc.
  float r = std::sqrt(value());
  return {std::cos(a) * r, std::sin(a) * r};
}

}  // namespace pouty
