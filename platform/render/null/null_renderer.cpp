/*
 * Turns each draw call into a record holding its rectangle, colour and the clip in force at that
 * moment. BeginFrame starts a new list, so the records stay readable after Present until the next
 * frame begins. Clips are kept as a stack of rectangles already cut to their parents.
 */
#include "platform/render/null/null_renderer.h"

#include <algorithm>

#include "platform/render/text_layout.h"

namespace pouty {

void NullRenderer::BeginFrame(Color clear) {
  calls_.clear();
  // Dropping leftover clips keeps a push without its pop from cutting the next frame.
  clips_.clear();
  clear_ = clear;
  ++begun_;
}

RectF NullRenderer::CurrentClip() const {
  return clips_.empty() ? RectF(0, 0, static_cast<float>(w_), static_cast<float>(h_)) : clips_.back();
}

void NullRenderer::FillRect(const RectF& r, Color color, float) {
  calls_.push_back({Call::Kind::Rect, r, color, {}, CurrentClip(), {}});
}

void NullRenderer::DrawPicture(const Picture& p, const RectF& dst, Color tint, const DrawOptions& o) {
  calls_.push_back({Call::Kind::Picture, dst, tint, p.name(), CurrentClip(), o});
}

void NullRenderer::DrawGradient(const RectF& r, const Color corners[4]) {
  // Only the first corner's colour is recorded.
  calls_.push_back({Call::Kind::Gradient, r, corners[0], {}, CurrentClip(), {}});
}

void NullRenderer::DrawTextLine(std::string_view utf8, int size, Vector2 topLeft, Color color) {
  calls_.push_back({Call::Kind::Text, {topLeft.x, topLeft.y, MeasureText(utf8, size), LineHeight(size)},
                    color, std::string(utf8), CurrentClip(), {}});
}

void NullRenderer::DrawTriangles(const Picture* p, const Vertex* v, size_t n) {
  // The bounds start from the first vertex, so an empty batch must leave before it is read and
  // records nothing.
  if (n == 0) return;
  float x0 = v[0].position.x, y0 = v[0].position.y, x1 = x0, y1 = y0;
  for (size_t i = 1; i < n; ++i) {
    x0 = std::min(x0, v[i].position.x), x1 = std::max(x1, v[i].position.x);
    y0 = std::min(y0, v[i].position.y), y1 = std::max(y1, v[i].position.y);
  }
  Call c{Call::Kind::Triangles, {x0, y0, x1 - x0, y1 - y0}, v[0].color, p ? p->name() : std::string(), CurrentClip(), {}};
  c.vertices = n;
  calls_.push_back(c);
}

float NullRenderer::MeasureText(std::string_view s, int size) {
  size_t chars = 0;
  // Steps by whole UTF-8 characters, not bytes. Four characters at 20 pixels measure 4 * 20 * 0.5
  // = 40, or 44 in the heavy face.
  for (size_t i = 0; i < s.size(); i += TextLayout::CharLength(s, i)) ++chars;
  // The heavy face is a little wider.
  return static_cast<float>(chars) * static_cast<float>(PixelsOf(size)) * (IsHeavy(size) ? 0.55f : 0.5f);
}

float NullRenderer::LineHeight(int size) { return static_cast<float>(PixelsOf(size)) * 1.2f; }

// Stores the overlap with the current clip, so a nested clip can only shrink the area and one pop
// restores the parent's.
void NullRenderer::PushClip(const RectF& r) { clips_.push_back(RectF::Intersect(CurrentClip(), r)); }

void NullRenderer::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
}

bool NullRenderer::SaveScreenshot(const std::string&, std::string* error) {
  if (error) *error = "headless runs draw no pixels";
  return false;
}

std::vector<std::string> NullRenderer::texts() const {
  std::vector<std::string> out;
  for (auto& c : calls_)
    if (c.kind == Call::Kind::Text) out.push_back(c.text);
  return out;
}

}  // namespace pouty
