// Transform: local position, rotation about z (degrees) and scale relative to
// the parent object; world values are derived through the parent chain.
#pragma once

#include "platform/engine/math.h"

namespace pouty {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}

  Vector3 localPosition{};
  float localRotation = 0;  // degrees about z, counter-clockwise
  Vector3 localScale{1, 1, 1};

  GameObject* gameObject() const { return owner_; }
  Transform* parent() const;

  Vector3 position() const;
  void SetPosition(Vector3 world);
  float rotation() const;
  void SetRotation(float worldDegrees);
  Vector3 lossyScale() const;

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  void Translate(Vector3 delta) { localPosition += delta; }
  void Rotate(float degrees) { localRotation += degrees; }

 private:
  // World affine map: x' = a*x + b*y + tx, y' = c*x + d*y + ty, z' = z + tz.
  struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;
  };
  Affine World() const;
  Affine Local() const;
  static Affine Mul(const Affine& p, const Affine& l);

  GameObject* owner_;
};

}  // namespace pouty
