// PhysicsWorld: 2D physics on Box2D, as an engine system. Each fixed step it
// moves bodies whose objects were moved by code, steps the simulation,
// writes the new positions back to the objects, then delivers contact and
// trigger callbacks (enter, stay, exit) to the components of the objects
// involved, after the step and never from inside the simulation, so a
// callback may destroy, disable or move anything.
//
// Queries (point, circle) see the colliders as they are now: a shape added,
// enabled or moved by code this frame is found at once.
// Units are world units (metres to Box2D), angles in degrees.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/math.h"

namespace pouty {

class Collider2D;
class Rigidbody2D;
struct PhysicsWorldImpl;

class PhysicsWorld : public EngineSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  static PhysicsWorld* Current();

  void SetGravity(Vector2 g);
  Vector2 gravity() const;

  void PhysicsStep(float dt) override;
  void OnComponentDestroyed(Component* c) override;
  void OnSceneUnloaded() override;

  // The first collider (in tree order of creation) containing the point.
  Collider2D* OverlapPoint(Vector2 p);
  std::vector<Collider2D*> OverlapPointAll(Vector2 p);
  std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius);
  Collider2D* OverlapCircle(Vector2 center, float radius);
  // Taps through 2D shapes: the colliders containing the point, nearest to
  // the viewer first (smaller z; among equal z the one made last, which is
  // usually drawn on top).
  std::vector<Collider2D*> PickAll(Vector2 p);
  // Whether triggers count in queries (they do unless switched off).
  bool queriesHitTriggers = true;

  // Used by the components.
  void Attach(Rigidbody2D* body);
  void Detach(Rigidbody2D* body);
  void Attach(Collider2D* collider);
  void Detach(Collider2D* collider);
  PhysicsWorldImpl& impl() { return *impl_; }

 private:
  void SyncIn();
  void SyncOut();
  void Deliver();
  std::unique_ptr<PhysicsWorldImpl> impl_;
};

}  // namespace pouty
