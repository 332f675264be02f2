/*
 * Derives world values on demand by recursing up the parent chain, with nothing cached, so a
 * change to a local field shows in the next read and the cost grows with depth. Points go through
 * combined affine maps; rotation and scale are accumulated separately. The setters convert a world
 * value into the parent's frame and store it locally.
 */
#include "platform/engine/transform.h"

#include <cmath>

#include "platform/engine/game_object.h"

namespace pouty {

Transform* Transform::parent() const {
  GameObject* p = owner_ ? owner_->parent() : nullptr;
  return p ? &p->transform : nullptr;
}

Transform::Affine Transform::Local() const {
  float rad = localRotation * Mathf::Deg2Rad;
  float cs = std::cos(rad), sn = std::sin(rad);
  Affine m;
  // Scale is applied before rotation. At 90 degrees with scale (2, 1), a is about 0 and c is 2, so
  // the point (1, 0) lands on (0, 2) before the offset.
  m.a = cs * localScale.x;
  m.b = -sn * localScale.y;
  m.c = sn * localScale.x;
  m.d = cs * localScale.y;
  m.tx = localPosition.x;
  m.ty = localPosition.y;
  m.tz = localPosition.z;
  return m;
}

// Applies l first and then p, so the order of arguments matters: the parent's map goes on the
// left.
Transform::Affine Transform::Mul(const Affine& p, const Affine& l) {
  Affine r;
  r.a = p.a * l.a + p.b * l.c;
  r.b = p.a * l.b + p.b * l.d;
  r.c = p.c * l.a + p.d * l.c;
  r.d = p.c * l.b + p.d * l.d;
  r.tx = p.a * l.tx + p.b * l.ty + p.tx;
  r.ty = p.c * l.tx + p.d * l.ty + p.ty;
  r.tz = p.tz + l.tz;
  return r;
}

Transform::Affine Transform::World() const {
  Transform* p = parent();
  return p ? Mul(p->World(), Local()) : Local();
}

Vector3 Transform::position() const {
  Affine w = World();
  return {w.tx, w.ty, w.tz};
}

Vector3 Transform::TransformPoint(Vector3 v) const {
  Affine w = World();
  return {w.a * v.x + w.b * v.y + w.tx, w.c * v.x + w.d * v.y + w.ty, v.z + w.tz};
}

Vector3 Transform::InverseTransformPoint(Vector3 v) const {
  Affine w = World();
  float det = w.a * w.d - w.b * w.c;
  // A zero x or y scale in the chain flattens the map and leaves no inverse; the zero vector is
  // returned instead of dividing by almost nothing.
  if (std::fabs(det) < 1e-12f) return {};
  float x = v.x - w.tx, y = v.y - w.ty;
  return {(w.d * x - w.b * y) / det, (-w.c * x + w.a * y) / det, v.z - w.tz};
}

void Transform::SetPosition(Vector3 world) {
  Transform* p = parent();
  localPosition = p ? p->InverseTransformPoint(world) : world;
}

float Transform::rotation() const {
  Transform* p = parent();
  return p ? p->rotation() + localRotation : localRotation;
}

void Transform::SetRotation(float deg) {
  Transform* p = parent();
  // Angles are not wrapped: a target of 10 under a parent at 350 stores -340.
  localRotation = p ? deg - p->rotation() : deg;
}

Vector3 Transform::lossyScale() const {
  Transform* p = parent();
  if (!p) return localScale;
  // Multiplies axis by axis and ignores rotation, so it can differ from the axis lengths of
  // World() when a rotated child has an unevenly scaled parent.
  Vector3 s = p->lossyScale();
  return {s.x * localScale.x, s.y * localScale.y, s.z * localScale.z};
}

}  // namespace pouty
