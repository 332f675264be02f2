/*
 * Gives the circle as one unscaled part, its radius in x.
 */
#include "platform/physics/circle_collider2d.h"

namespace pouty {

std::vector<Collider2D::Part> CircleCollider2D::Parts() const { return {{Part::Kind::Circle, {0, 0}, {radius, 0}}}; }

}  // namespace pouty
