// What SDL's software renderer needs of its own: copies kept at the size
// they are drawn, and layers turned into straight alpha. It scales with a
// stretch of the whole source on every copy, and blends straight alpha
// only, so the puppet's premultiplied layer could not be drawn as it is.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/sdl/sdl_renderer.h"

namespace pouty {

SDL_Texture* SdlRenderer::Scaled(uint64_t owner, uint64_t serial, SDL_Texture* tex, const SDL_Rect& part,
                                 int w, int h) {
  const auto key = std::make_tuple(owner, part.x, part.y, part.w, part.h);
  ScaledCopy& s = scaled_[key];
  s.lastUsed = frame_;
  if (s.tex && s.source == serial && s.w == w && s.h == h) return s.tex;
  // One size per part: a breath or a resize replaces it rather than piling
  // up copies.
  if (s.tex && (s.w != w || s.h != h)) {
    SDL_DestroyTexture(s.tex);
    s.tex = nullptr;
  }
  if (!s.tex) s.tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!s.tex) {
    scaled_.erase(key);
    return nullptr;
  }
  s.source = serial;
  s.w = w;
  s.h = h;
  // Copied as it is (no blending, no tint), so the copy holds the same
  // pixels the scaled draw would have sampled.
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(tex, &mode);
  SDL_Texture* back = SDL_GetRenderTarget(r_);
  SDL_SetRenderTarget(r_, s.tex);
  SDL_RenderSetClipRect(r_, nullptr);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  SDL_RenderCopy(r_, tex, &part, nullptr);
  SDL_SetTextureBlendMode(tex, mode);
  SDL_SetRenderTarget(r_, back);
  ApplyClip();
  SDL_SetTextureBlendMode(s.tex, SDL_BLENDMODE_BLEND);
  return s.tex;
}

void SdlRenderer::EvictScaled(long frames) {
  for (auto it = scaled_.begin(); it != scaled_.end();) {
    if (frame_ - it->second.lastUsed > frames) {
      SDL_DestroyTexture(it->second.tex);
      it = scaled_.erase(it);
    } else {
      ++it;
    }
  }
}

void SdlRenderer::DropScaledOf(std::vector<uint64_t> serials) {
  std::sort(serials.begin(), serials.end());
  for (auto it = scaled_.begin(); it != scaled_.end();) {
    if (std::binary_search(serials.begin(), serials.end(), it->second.source)) {
      SDL_DestroyTexture(it->second.tex);
      it = scaled_.erase(it);
    } else {
      ++it;
    }
  }
}

bool SdlRenderer::Straighten(Layer& l) {
  // Blended into a clear texture, the parts left premultiplied colour.
  std::vector<Uint32> px(static_cast<size_t>(l.w) * static_cast<size_t>(l.h));
  const SDL_Rect all{0, 0, l.w, l.h};
  if (SDL_RenderReadPixels(r_, &all, SDL_PIXELFORMAT_ARGB8888, px.data(), l.w * 4) != 0) return false;
  int x0 = l.w, y0 = l.h, x1 = -1, y1 = -1;
  for (int y = 0; y < l.h; ++y) {
    Uint32* row = px.data() + static_cast<size_t>(y) * static_cast<size_t>(l.w);
    for (int x = 0; x < l.w; ++x) {
      const Uint32 p = row[x], a = p >> 24;
      if (a == 0) continue;
      x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      if (a == 255) continue;
      auto un = [a](Uint32 c) { return std::min<Uint32>(255, (c * 255 + a / 2) / a); };
      row[x] = (a << 24) | (un((p >> 16) & 255) << 16) | (un((p >> 8) & 255) << 8) | un(p & 255);
    }
  }
  const SDL_Rect was = l.content;
  l.content = x1 < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
  if (!l.slot) l.slot = ++serials_;
  l.serial = ++serials_;
  if (l.content.w == 0) return true;  // nothing of it shows
  if (l.view && (was.w != l.content.w || was.h != l.content.h)) {
    SDL_DestroyTexture(l.view);
    l.view = nullptr;
  }
  if (!l.view) {
    l.view =
        SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, l.content.w, l.content.h);
    if (!l.view) return false;
    SDL_SetTextureBlendMode(l.view, SDL_BLENDMODE_BLEND);
  }
  const Uint32* first =
      px.data() + static_cast<size_t>(y0) * static_cast<size_t>(l.w) + static_cast<size_t>(x0);
  return SDL_UpdateTexture(l.view, nullptr, first, l.w * 4) == 0;
}

RectF SdlRenderer::LayerBounds(const Cmd& c) const {
  if (!software_) return c.rect;
  for (const auto& variants : layers_)
    for (const Layer& l : variants) {
      if (!l.view || !l.Shows(c)) continue;
      // Where ExecLayer puts its visible part, a pixel wider each side for
      // the snapping of its edges.
      const float sx = c.rect.w / l.bounds.w, sy = c.rect.h / l.bounds.h;
      const float left = c.rect.x + (l.origin.x - l.bounds.x) * sx,
                  bottom = c.rect.y + (l.origin.y - l.bounds.y) * sy;
      const SDL_Rect& k = l.content;
      return {left + static_cast<float>(k.x) * sx - 1, bottom + static_cast<float>(l.h - k.y - k.h) * sy - 1,
              static_cast<float>(k.w) * sx + 2, static_cast<float>(k.h) * sy + 2};
    }
  return c.rect;
}

}  // namespace pouty
