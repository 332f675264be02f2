/*
 * Moves a round through its turns with running as the switch: BeginTurn clears it, Reveal sets it,
 * and Tap and Step act only while it is set.
 */
#include "minigames/puzzles/eyes/eyes_rules.h"

#include <algorithm>


namespace pouty {

Color EyesRules::Lighter(Color c) {
  auto up = [](float v) { return std::clamp(v + LIGHTER, 0.f, 1.f); };
  return {up(c.r), up(c.g), up(c.b), 1};
}

float EyesRules::BeginTurn(EyesRound& r, DealRandom& random) {
  r.running = false;
  // Staying at or below 0.9 leaves room for the 0.1 that Lighter adds, so the contrast is not
  // clamped away.
  const float red = random.Range(0.1f, 0.9f), green = random.Range(0.1f, 0.9f), blue = random.Range(0.1f, 0.9f);
  r.base = Color{red, green, blue, 1};
  r.odd = Lighter(r.base);
  const float pause = r.first ? FIRST_PAUSE : PAUSE;
  r.first = false;
  return pause;
}

void EyesRules::Reveal(EyesRound& r, DealRandom& random) {
  if (r.tiles <= 0) return;
  r.rightId = random.Range(0, r.tiles);
  r.running = true;
}

EyesTap EyesRules::Tap(EyesRound& r, int tile) {
  if (!r.running || tile < 0 || tile >= r.tiles) return EyesTap::Ignored;
  if (tile != r.rightId) {
    r.rightId = -1;
    r.missed = true;
    r.running = false;
    return EyesTap::Miss;
  }
  // Shrunk before it is added: the first hit turns 2 into 1.64 and adds 1.64.
  if (r.time > MIN_BONUS) r.time *= BONUS_FACTOR;
  r.selectedTimer += r.time;
  r.rightS.Change(1);
  r.running = false;
  return EyesTap::Hit;
}

bool EyesRules::Step(EyesRound& r, float dt) {
  if (!r.running) return false;
  r.selectedTimer -= dt;
  return r.selectedTimer < 0;
}

}  // namespace pouty
