// Player: who a puzzle round is about. The puzzle games share it for the
// winner of a round and, in the turn-based ones, for whose move it is.
#pragma once

#include <cstdint>

namespace pouty {

enum class Player : int32_t {
  Human = 0,  // the player
  AI = 1,     // the character
  None = -1,  // nobody: no winner yet, a draw, or nobody may move
};

}  // namespace pouty
