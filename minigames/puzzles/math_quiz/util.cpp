/*
 * Passes an integer draw with bounds 0 and n to the engine's Random.
 */
#include "minigames/puzzles/math_quiz/util.h"

#include "platform/engine/random.h"

namespace pouty {

int Util::Below(int n) { return Random::Range(0, n); }

}  // namespace pouty
