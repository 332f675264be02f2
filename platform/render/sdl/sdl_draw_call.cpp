#include "platform/render/sdl/sdl_draw_call.h"

#include <algorithm>
#include <cmath>

namespace pouty {

bool SdlDrawCall::operator==(const SdlDrawCall& o) const {
  if (kind != o.kind || !(rect == o.rect) || !(color == o.color) || radius != o.radius || size != o.size ||
      !(options == o.options) || text != o.text)
    return false;
  if ((picture ? picture->id() : 0) != (o.picture ? o.picture->id() : 0)) return false;
  for (int i = 0; i < 4; ++i)
    if (!(corners[i] == o.corners[i])) return false;
  if (!mesh != !o.mesh || (mesh && *mesh != *o.mesh)) return false;
  if (!inner || !o.inner) return !inner && !o.inner;
  return *inner == *o.inner;
}

bool DirtyArea(const std::vector<SdlDrawCall>& now, const std::vector<SdlDrawCall>& last,
               const std::function<RectF(const SdlDrawCall&)>& bounds, int width, int height, RectF* area) {
  using Kind = SdlDrawCall::Kind;
  bool any = false;
  RectF u{};
  auto add = [&](const SdlDrawCall& c) {
    const RectF r = bounds(c);
    if (r.empty()) return;
    if (!any) {
      u = r;
      any = true;
    } else {
      float x0 = std::min(u.x, r.x), y0 = std::min(u.y, r.y);
      u = {x0, y0, std::max(u.xMax(), r.xMax()) - x0, std::max(u.yMax(), r.yMax()) - y0};
    }
  };
  auto structural = [](const SdlDrawCall& c) {
    return c.kind == Kind::Clear || c.kind == Kind::PushClip || c.kind == Kind::PopClip;
  };
  if (now.size() != last.size()) {
    // Calls shown or hidden (a twinkling light): what lies between the
    // calls both frames begin and end with is redrawn, unless a clear or a
    // clip came or went.
    const size_t n = std::min(now.size(), last.size());
    size_t head = 0, tail = 0;
    while (head < n && now[head] == last[head]) ++head;
    while (tail < n - head && now[now.size() - 1 - tail] == last[last.size() - 1 - tail]) ++tail;
    for (const auto* frame : {&now, &last})
      for (size_t i = head; i + tail < frame->size(); ++i) {
        if (structural((*frame)[i])) return false;
        add((*frame)[i]);
      }
  } else {
    for (size_t i = 0; i < now.size(); ++i) {
      if (now[i] == last[i]) continue;
      const SdlDrawCall& a = now[i];
      const SdlDrawCall& b = last[i];
      // A new clear colour or clip structure changes everything.
      if (a.kind != b.kind || a.kind == Kind::Clear || a.kind == Kind::PushClip) return false;
      add(a);
      add(b);
    }
  }
  RectF whole(0, 0, static_cast<float>(width), static_cast<float>(height));
  u = RectF::Intersect(u, whole);
  // Snap outward to whole pixels so no edge is left half drawn.
  float x0 = std::floor(u.x), y0 = std::floor(u.y);
  *area = {x0, y0, std::ceil(u.xMax()) - x0, std::ceil(u.yMax()) - y0};
  if (!any) *area = {};
  return true;
}

}  // namespace pouty
