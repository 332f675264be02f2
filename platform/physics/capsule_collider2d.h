// CapsuleCollider2D: a rounded rectangle of `size`: along `direction` a box
// ending in two half circles whose diameter is the other side.
#pragma once

#include "platform/physics/collider2d.h"

namespace pouty {

class CapsuleCollider2D : public Collider2D {
 public:
  enum class Direction { Vertical, Horizontal };
  Vector2 size{0.5f, 1};
  Direction direction = Direction::Vertical;
  std::vector<Part> Parts() const override;
};

}  // namespace pouty
