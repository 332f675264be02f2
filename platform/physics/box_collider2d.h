// BoxCollider2D: a rectangle of `size` world units around the object (plus offset).
#pragma once

#include "platform/physics/collider2d.h"

namespace pouty {

class BoxCollider2D : public Collider2D {
 public:
  Vector2 size{1, 1};
  std::vector<Part> Parts() const override;
};

}  // namespace pouty
