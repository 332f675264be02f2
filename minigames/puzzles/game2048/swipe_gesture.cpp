/*
 * Classifies a touch by its larger displacement: with a drag distance of 20, moving (30, -25) is
 * Right and (20, 20) is nothing.
 */
#include "minigames/puzzles/game2048/swipe_gesture.h"

#include <cmath>

namespace pouty {

std::optional<Direction> SwipeGesture::Classify(Vector2 fp, Vector2 lp, float dragDistance) {
  const float dx = std::fabs(lp.x - fp.x);
  const float dy = std::fabs(lp.y - fp.y);
  if (!(dx > dragDistance || dy > dragDistance)) return std::nullopt;
  if (dx > dy) return lp.x > fp.x ? Direction::Right : Direction::Left;
  return lp.y > fp.y ? Direction::Top : Direction::Down;
}

}  // namespace pouty
