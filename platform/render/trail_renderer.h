// TrailRenderer: a fading ribbon behind a moving object (the ball of a
// paddle game, a running character). Every frame, after the object moved,
// it adds a point when the object is at least `minVertexDistance` from the
// last one and drops points older than `time` seconds. The ribbon runs
// from the object (`startWidth`, `startColor`) to the oldest point
// (`endWidth`, `endColor`), drawn in one batch of triangles. Clear()
// forgets every point at once (a serve puts the ball back without a streak
// across the field).
#pragma once

#include <vector>

#include "platform/engine/math.h"
#include "platform/render/render_types.h"
#include "platform/render/world_drawable.h"

namespace pouty {

class TrailRenderer : public WorldDrawable {
 public:
  float time = 0.5f;  // seconds a point lives
  float minVertexDistance = 0.05f;
  float startWidth = 0.2f, endWidth = 0;
  Color startColor = Color::White(), endColor = Color::Clear();
  bool emitting = true;

  void Clear();
  // Points of the ribbon behind the object, newest last.
  int positionCount() const { return static_cast<int>(points_.size()); }
  // Ages and adds points as LateUpdate does, for `dt` seconds.
  void Advance(float dt);

  void OnEnable() override;
  void LateUpdate() override;
  void Draw(Renderer& r, const Camera& camera) const override;

 private:
  struct Point {
    Vector2 position;
    float age;
  };
  std::vector<Point> points_;  // oldest first
  mutable std::vector<Vertex> vertices_;
};

}  // namespace pouty
