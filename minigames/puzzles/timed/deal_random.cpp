#include "minigames/puzzles/timed/deal_random.h"

#include "platform/engine/random.h"

namespace pouty {
namespace {
// FNV-1a: a stable mix of the game's name into the seed.
uint32_t Mix(uint32_t seed, std::string_view name) {
  uint32_t h = 2166136261u ^ seed;
  for (char c : name) {
    h ^= static_cast<uint8_t>(c);
    h *= 16777619u;
  }
  return h;
}
}  // namespace

DealRandom::DealRandom(std::string_view game) : g_(Mix(Random::seed(), game)) {}

uint32_t DealRandom::Below(uint32_t n) {
  const uint64_t span = uint64_t{1} << 32;
  const uint64_t limit = span - span % n;
  uint64_t v;
  do v = g_(); while (v >= limit);
  return static_cast<uint32_t>(v % n);
}

int DealRandom::Range(int lo, int hi) {
  if (hi <= lo) return lo;
  return lo + static_cast<int>(Below(static_cast<uint32_t>(static_cast<int64_t>(hi) - lo)));
}

float DealRandom::Range(float lo, float hi) {
  if (hi <= lo) return lo;
  // 24 random bits over [0, 2^24] inclusive give both ends exactly.
  const float t = static_cast<float>(Below((1u << 24) + 1)) / static_cast<float>(1u << 24);
  const float v = lo + (hi - lo) * t;
  return v > hi ? hi : v;
}

}  // namespace pouty
