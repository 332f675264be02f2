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
  if (now.size() != last.size()) return false;
  bool any = false;
  RectF u{};
  for (size_t i = 0; i < now.size(); ++i) {
    if (now[i] == last[i]) continue;
    const SdlDrawCall& a = now[i];
    const SdlDrawCall& b = last[i];
    // A new clear colour or clip structure changes everything.
    if (a.kind != b.kind || a.kind == Kind::Clear || a.kind == Kind::PushClip) return false;
    for (const RectF& r : {bounds(a), bounds(b)}) {
      if (r.empty()) continue;
      if (!any) {
        u = r;
        any = true;
      } else {
        float x0 = std::min(u.x, r.x), y0 = std::min(u.y, r.y);
        u = {x0, y0, std::max(u.xMax(), r.xMax()) - x0, std::max(u.yMax(), r.yMax()) - y0};
      }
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
