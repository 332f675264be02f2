/*
 * Splits a capsule into a box with a circle at each end.
 */
#include "platform/physics/capsule_collider2d.h"

#include <algorithm>

namespace pouty {

std::vector<Collider2D::Part> CapsuleCollider2D::Parts() const {
  bool vertical = direction == Direction::Vertical;
  float across = vertical ? size.x : size.y, along = vertical ? size.y : size.x;
  float r = across / 2;
  // Vertical {0.5, 1} gives r 0.25 and body 0.5, so caps centred at y 0.25 and -0.25 reach 0.5 and
  // -0.5.
  float body = std::max(0.f, along - across);  // straight part between the caps
  if (body <= 0) return {{Part::Kind::Circle, {0, 0}, {r, 0}}};
  Vector2 end = vertical ? Vector2{0, body / 2} : Vector2{body / 2, 0};
  Vector2 box = vertical ? Vector2{across, body} : Vector2{body, across};
  return {{Part::Kind::Box, {0, 0}, box}, {Part::Kind::Circle, end, {r, 0}}, {Part::Kind::Circle, -end, {r, 0}}};
}

}  // namespace pouty
