// CircleCollider2D: a circle of `radius` world units around the object (plus offset).
#pragma once

#include "platform/physics/collider2d.h"

namespace pouty {

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;
  std::vector<Part> Parts() const override;
};

}  // namespace pouty
