// SwipeGesture: how a touch from fp to lp (screen pixels, y growing upward)
// becomes a swipe. A touch no longer than the drag distance along both axes
// is no swipe; the longer axis decides, and a tie counts as vertical. The
// drag distance is 2 % of the screen width, in integers.
#pragma once

#include <optional>

#include "platform/engine/direction.h"
#include "platform/engine/math.h"

namespace pouty {

class SwipeGesture {
 public:
  static float DragDistance(int screenWidthPixels) { return static_cast<float>((screenWidthPixels * 2) / 100); }
  static std::optional<Direction> Classify(Vector2 fp, Vector2 lp, float dragDistance);
};

}  // namespace pouty
