/*
 * Gives the rectangle as one unscaled box part for the physics world.
 */
#include "platform/physics/box_collider2d.h"

namespace pouty {

std::vector<Collider2D::Part> BoxCollider2D::Parts() const { return {{Part::Kind::Box, {0, 0}, size}}; }

}  // namespace pouty
