/*
 * Reads and writes motion through the Box2D body while there is one and through stored fields
 * otherwise. The physics world sets the handle when the component is attached and clears it on
 * detach, which decides between the two.
 */
#include "platform/physics/rigidbody2d.h"

#include <box2d/box2d.h>

#include "platform/engine/game_object.h"
#include "platform/physics/physics_world.h"

namespace pouty {
namespace {
b2Body* B(PhysicsHandle* h) { return reinterpret_cast<b2Body*>(h); }
b2BodyType Type(RigidbodyType2D t) {
  return t == RigidbodyType2D::Dynamic ? b2_dynamicBody : t == RigidbodyType2D::Kinematic ? b2_kinematicBody : b2_staticBody;
}
}  // namespace

Vector2 Rigidbody2D::velocity() const {
  if (!body_) return velocity_;
  b2Vec2 v = B(body_)->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 v) {
  velocity_ = v;
  if (body_) B(body_)->SetLinearVelocity(b2Vec2(v.x, v.y));
}

// Box2D works in radians per second, so 180 degrees per second is about 3.14 in the body.
float Rigidbody2D::angularVelocity() const {
  return body_ ? B(body_)->GetAngularVelocity() * Mathf::Rad2Deg : angular_;
}

void Rigidbody2D::SetAngularVelocity(float d) {
  angular_ = d;
  if (body_) B(body_)->SetAngularVelocity(d * Mathf::Deg2Rad);
}

Vector2 Rigidbody2D::position() const {
  if (!body_) return gameObject()->transform.position();
  b2Vec2 p = B(body_)->GetPosition();
  return {p.x, p.y};
}

// The world makes the same changes before each step; calling this makes them take effect at once.
void Rigidbody2D::ApplySettings() {
  if (!body_) return;
  b2Body* b = B(body_);
  b->SetType(Type(bodyType));
  b->SetGravityScale(gravityScale);
  b->SetFixedRotation(freezeRotation);
  b->SetBullet(isBullet);
}

void Rigidbody2D::OnEnable() {
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->Attach(this);
}

void Rigidbody2D::OnDisable() {
  // Keep the motion, so re-enabling carries on where it stopped.
  velocity_ = velocity();
  angular_ = angularVelocity();
  // Detach clears the handle, so the motion must be copied out before this call.
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->Detach(this);
}

void Rigidbody2D::OnDestroy() {
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->Detach(this);
}

}  // namespace pouty
