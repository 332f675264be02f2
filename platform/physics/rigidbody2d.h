// Rigidbody2D: makes its object a body of the physics world. Dynamic bodies
// move under forces and contacts, kinematic ones only by their velocity,
// static ones not at all. Velocity and angular velocity (degrees a second)
// can be read and set at any time, before the body exists too.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace pouty {

struct PhysicsHandle;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D : public Component {
 public:
  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  float gravityScale = 1.f;
  bool freezeRotation = false;
  bool isBullet = false;  // continuous collision for fast small bodies (a ball)

  Vector2 velocity() const;
  void SetVelocity(Vector2 v);
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  Vector2 position() const;
  // Applies the type and flags above after they change.
  void ApplySettings();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  PhysicsHandle* handle() const { return body_; }
  void SetHandle(PhysicsHandle* h) { body_ = h; }
  // Last pose written to or read from the body, to notice moves by code.
  Vector3 syncedPosition{};
  float syncedRotation = 0;

 private:
  PhysicsHandle* body_ = nullptr;  // owned by the world
  Vector2 velocity_{};
  float angular_ = 0;
};

}  // namespace pouty
