/*
 * Ties a collider's life to the current physics world: enabling lists it there, disabling or
 * destroying removes it. The world builds the fixtures later, comparing Current() with the stored
 * snapshot to see whether they are out of date.
 */
#include "platform/physics/collider2d.h"

#include <box2d/box2d.h>

#include "platform/engine/game_object.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"

namespace pouty {

Rigidbody2D* Collider2D::attachedRigidbody() const {
  // The search starts at the collider's own object and passes over disabled bodies, so a parent's
  // body can take their place.
  for (GameObject* o = gameObject(); o; o = o->parent())
    if (auto* rb = o->GetComponent<Rigidbody2D>(); rb && rb->enabled()) return rb;
  return nullptr;
}

Vector2 Collider2D::center() const {
  return gameObject()->transform.TransformPoint(Vector3(offset.x, offset.y, 0));
}

// Tests the fixtures as last built, so it is false until a step or query has built them.
bool Collider2D::OverlapPoint(Vector2 p) const {
  for (PhysicsHandle* h : fixtures)
    if (reinterpret_cast<b2Fixture*>(h)->TestPoint(b2Vec2(p.x, p.y))) return true;
  return false;
}

Collider2D::Built Collider2D::Current() const {
  Built b;
  b.parts = Parts();
  b.scale = gameObject()->transform.lossyScale();
  b.offset = offset;
  b.trigger = isTrigger;
  b.density = density;
  b.friction = friction;
  b.bounciness = bounciness;
  const Rigidbody2D* rb = attachedRigidbody();
  // A body counts only once it has a handle, so gaining or losing one changes the snapshot and
  // forces a rebuild.
  b.body = rb && rb->handle() ? rb : nullptr;
  return b;
}

void Collider2D::Rebuild() {
  if (PhysicsWorld* w = PhysicsWorld::Current(); w && isActiveAndEnabled()) {
    w->Detach(this);
    w->Attach(this);
  }
}

void Collider2D::OnEnable() {
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->Attach(this);
}

void Collider2D::OnDisable() {
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->Detach(this);
}

void Collider2D::OnDestroy() {
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->Detach(this);
}

}  // namespace pouty
