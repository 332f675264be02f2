// Direction: one of the four screen directions, as a swipe gives them and as
// four-way animations face. Top is toward the top of the screen (row 0 of a
// board), Left toward its left edge (column 0).
#pragma once

#include <cstdint>

namespace pouty {

enum class Direction : int32_t { Top = 0, Down = 1, Left = 2, Right = 3 };

}  // namespace pouty
