/*
 * Keeps a list of ageing points behind a moving object and turns it into coloured triangles in
 * screen pixels. LateUpdate passes the frame time to Advance, which changes the list; Draw only
 * reads it and rebuilds vertices_, a buffer reused between draws. New points go to the back, and
 * both expiry and drawing depend on that order.
 */
#include "platform/render/trail_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace pouty {

void TrailRenderer::Clear() { points_.clear(); }

// A trail switched off and on again starts afresh rather than bridging the gap.
void TrailRenderer::OnEnable() { points_.clear(); }

void TrailRenderer::Advance(float dt) {
  for (Point& p : points_) p.age += dt;
  // Ages fall towards the back, so everything before the first young point has expired; if none is
  // young, the whole list goes.
  auto old = std::find_if(points_.begin(), points_.end(), [this](const Point& p) { return p.age < time; });
  points_.erase(points_.begin(), old);
  // Tested after ageing, so a trail that stops emitting still fades out.
  if (!emitting) return;
  Vector2 here = transform().position();
  if (points_.empty() || Vector2::Distance(points_.back().position, here) >= minVertexDistance)
    points_.push_back({here, 0});
}

void TrailRenderer::LateUpdate() {
  Engine* e = Engine::Current();
  Advance(e ? e->time().deltaTime : 0.f);
}

void TrailRenderer::Draw(Renderer& r, const Camera& camera) const {
  // The ribbon: the object's own position, then the points newest first.
  std::vector<Vector2> line;
  std::vector<float> ages;
  line.push_back(transform().position());
  ages.push_back(0);
  for (auto it = points_.rbegin(); it != points_.rend(); ++it) {
    // Coinciding points would give a segment no direction.
    if (Vector2::Distance(it->position, line.back()) < 1e-5f) continue;
    line.push_back(it->position);
    ages.push_back(it->age);
  }
  if (line.size() < 2 || time <= 0) return;
  const float k = camera.pixelsPerUnit();
  vertices_.clear();
  auto edge = [&](size_t i, Vector2* left, Vector2* right, Color* col) {
    Vector2 a = line[i == 0 ? 0 : i - 1], b = line[i + 1 < line.size() ? i + 1 : i];
    Vector2 d = b - a;
    float len = d.magnitude();
    // The direction turned a quarter left: (3, 4) gives (-0.8, 0.6).
    Vector2 n = len > 0 ? Vector2(-d.y / len, d.x / len) : Vector2(0, 1);
    float t = std::clamp(ages[i] / time, 0.f, 1.f);
    // At half its life, a point with widths 0.2 to 0 and 100 pixels per unit gets half = 5.
    float half = (startWidth + (endWidth - startWidth) * t) * k / 2;
    Vector3 c = camera.WorldToScreenPoint(Vector3(line[i].x, line[i].y, 0));
    *left = Vector2(c.x, c.y) + n * half;
    *right = Vector2(c.x, c.y) - n * half;
    *col = Color::Lerp(startColor, endColor, t);
  };
  Vector2 l0, r0;
  Color c0;
  edge(0, &l0, &r0, &c0);
  for (size_t i = 1; i < line.size(); ++i) {
    Vector2 l1, r1;
    Color c1;
    edge(i, &l1, &r1, &c1);
    vertices_.insert(vertices_.end(), {Vertex{l0, c0, {}}, Vertex{r0, c0, {}}, Vertex{l1, c1, {}},
                                       Vertex{r0, c0, {}}, Vertex{r1, c1, {}}, Vertex{l1, c1, {}}});
    // The next segment starts on this one's end edge, so the ribbon has no gaps.
    l0 = l1, r0 = r1, c0 = c1;
  }
  r.DrawTriangles(nullptr, vertices_.data(), vertices_.size());
}

}  // namespace pouty
