#include "platform/render/sdl/sdl_layer.h"

#include <cmath>

namespace pouty {

bool SdlLayer::Shows(const SdlDrawCall& c) const {
  if (!tex || !complete || cmds.size() != c.inner->size()) return false;
  const RectF& a = bounds;
  const RectF& b = c.rect;
  if (std::fabs(b.w / a.w - 1) > kStretch || std::fabs(b.h / a.h - 1) > kStretch) return false;
  // Each call where it sits in its layer, in 0..1 of the layer's size.
  auto rel = [](const RectF& r, const RectF& in) {
    return RectF((r.x - in.x) / in.w, (r.y - in.y) / in.h, r.w / in.w, r.h / in.h);
  };
  // Within half a pixel of where it was composed: a turned arm under a
  // breath's stretch slides by a fraction of a pixel per step, which the
  // texture need not follow.
  const float ex = kNear / a.w, ey = kNear / a.h;
  auto near = [ex, ey](const RectF& p, const RectF& q) {
    return std::fabs(p.x - q.x) < ex && std::fabs(p.y - q.y) < ey && std::fabs(p.w - q.w) < ex &&
           std::fabs(p.h - q.h) < ey;
  };
  for (size_t i = 0; i < cmds.size(); ++i) {
    SdlDrawCall x = cmds[i];
    const SdlDrawCall& y = (*c.inner)[i];
    if (!near(rel(x.rect, a), rel(y.rect, b))) return false;
    x.rect = y.rect;
    if (!(x == y)) return false;
  }
  return true;
}

bool SdlLayer::Cacheable(const SdlDrawCall& c) {
  if (c.rect.w <= 0 || c.rect.h <= 0) return false;
  for (const SdlDrawCall& k : *c.inner)
    if (k.kind == SdlDrawCall::Kind::PushClip || k.kind == SdlDrawCall::Kind::PopClip ||
        k.kind == SdlDrawCall::Kind::Layer)
      return false;
  return true;
}

bool SdlLayer::Fit(SDL_Renderer* r, int needW, int needH, SDL_BlendMode blend) {
  auto room = [](int n) { return n + static_cast<int>(std::ceil(static_cast<float>(n) * kStretch)) + 1; };
  if (tex && (texW < needW || texH < needH || texW > room(room(needW)) || texH > room(room(needH)))) Free();
  if (!tex) {
    texW = room(needW);
    texH = room(needH);
    tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, texW, texH);
    if (!tex || SDL_SetTextureBlendMode(tex, blend) != 0) {
      Free();
      return false;
    }
  }
  w = needW;
  h = needH;
  return true;
}

void SdlLayer::Free() {
  if (tex) SDL_DestroyTexture(tex);
  if (view) SDL_DestroyTexture(view);
  tex = view = nullptr;
}

}  // namespace pouty
