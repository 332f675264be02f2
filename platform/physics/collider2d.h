// Collider2D: a shape of the physics world on its object, attached to the
// nearest Rigidbody2D up the tree (or, without one, to a static body of its
// own). A trigger collider reports overlaps (OnTrigger*2D) without pushing.
// Disabling the component (or its object) takes the shape out of the world
// at once; enabling puts it back. Shapes follow the object's scale, and
// changes to size, trigger flag, offset or material take effect at the next
// physics step or query.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace pouty {

struct PhysicsHandle;
class Rigidbody2D;

class Collider2D : public Component {
 public:
  bool isTrigger = false;
  Vector2 offset{};
  float density = 1.f;
  float friction = 0.4f;
  float bounciness = 0.f;

  Rigidbody2D* attachedRigidbody() const;
  // World-space centre of the shape.
  Vector2 center() const;
  // True when the shape contains the point (tested by the physics world).
  bool OverlapPoint(Vector2 p) const;
  // Takes the shape out and puts it back (after size changes).
  void Rebuild();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Used by the physics world.
  struct Part {
    enum class Kind { Box, Circle } kind;
    Vector2 center;  // relative to the object, before scale
    Vector2 size;    // box: full size; circle: x = radius
    bool operator==(const Part&) const = default;
  };
  virtual std::vector<Part> Parts() const = 0;
  std::vector<PhysicsHandle*> fixtures;
  PhysicsHandle* ownBody = nullptr;
  // What the fixtures were built from, to notice changes.
  struct Built {
    std::vector<Part> parts;
    Vector3 scale;
    Vector2 offset;
    bool trigger = false;
    float density = 0, friction = 0, bounciness = 0;
    const Rigidbody2D* body = nullptr;
    bool operator==(const Built&) const = default;
  };
  Built built;
  Built Current() const;
};

}  // namespace pouty
