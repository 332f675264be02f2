// Direction: where a swipe sends the tiles. Top is toward row 0, the top of
// the board; Left toward column 0.
#pragma once

#include <cstdint>

namespace pouty {

enum class Direction : int32_t { Top = 0, Down = 1, Left = 2, Right = 3 };

}  // namespace pouty
