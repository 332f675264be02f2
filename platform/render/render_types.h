// Small value types of drawing: screen rectangles, text alignment and the
// options a picture is drawn with. Screen space is pixels with the origin at
// the bottom left and y growing upward.
#pragma once

#include <algorithm>

#include "platform/engine/math.h"

namespace pouty {

struct RectF {
  float x = 0, y = 0, w = 0, h = 0;  // (x, y) is the bottom-left corner
  constexpr RectF() = default;
  constexpr RectF(float x_, float y_, float w_, float h_) : x(x_), y(y_), w(w_), h(h_) {}
  constexpr float xMax() const { return x + w; }
  constexpr float yMax() const { return y + h; }
  constexpr Vector2 center() const { return {x + w / 2, y + h / 2}; }
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  constexpr bool empty() const { return w <= 0 || h <= 0; }
  static RectF Intersect(const RectF& a, const RectF& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
  }
  constexpr bool operator==(const RectF&) const = default;
};

// Where text sits in its box: rows top/middle/bottom, columns left/centre/right.
enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

struct DrawOptions {
  RectF source{0, 0, 1, 1};  // part of the picture, in 0..1 of its size (bottom-left origin)
  bool flipX = false, flipY = false;
  float rotation = 0;        // degrees counter-clockwise about the rectangle's centre
  // Pixels to rasterise the whole (vector) picture at; 0 x 0: dst over
  // source. The nine parts of a sliced picture share one rasterisation.
  Vector2 rasterSize{0, 0};
  bool operator==(const DrawOptions&) const = default;
};

// One corner of a batch of triangles (particles, trails): a screen point,
// its colour and, when a picture is drawn on it, where it samples the
// picture (0..1, bottom-left origin).
struct Vertex {
  Vector2 position{};
  Color color{};
  Vector2 uv{};
  bool operator==(const Vertex&) const = default;
};

}  // namespace pouty
