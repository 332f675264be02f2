// PuzzleRandom: where the board puzzles draw their boards, who starts and
// Nika's choices. Normally the engine's Random; with the setting
// puzzle_seed, a generator of their own seeded once from it, so a scenario
// replays the same rounds however many draws the rest of the game makes
// (ads, animations) before them.
#pragma once

namespace pouty {

class PuzzleRandom {
 public:
  // A uniform integer in [lo, hi); lo when hi <= lo.
  static int Range(int lo, int hi);
  // Forgets the generator, so the next draw seeds it again: tests.
  static void Reset();
};

}  // namespace pouty
