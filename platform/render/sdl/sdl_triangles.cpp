// Batches on the SDL renderer: triangles (particles, trails) and runs of
// plain picture copies of one texture (tiles), one SDL_RenderGeometry call
// each, so a few thousand particles or tiles cost one draw.
#include <algorithm>
#include <cmath>

#include "platform/render/sdl/sdl_renderer.h"

namespace pouty {

namespace {
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

void ClampToTexture(SDL_Vertex* t) {
  bool inside = true;
  for (int i = 0; i < 3; ++i)
    inside = inside && t[i].tex_coord.x >= 0 && t[i].tex_coord.x <= 1 && t[i].tex_coord.y >= 0 && t[i].tex_coord.y <= 1;
  if (inside) return;
  // position = p0 + (uv - uv0) * M, from the triangle's two edges.
  float du1 = t[1].tex_coord.x - t[0].tex_coord.x, dv1 = t[1].tex_coord.y - t[0].tex_coord.y;
  float du2 = t[2].tex_coord.x - t[0].tex_coord.x, dv2 = t[2].tex_coord.y - t[0].tex_coord.y;
  float det = du1 * dv2 - du2 * dv1;
  SDL_FPoint p0 = t[0].position, e1{t[1].position.x - p0.x, t[1].position.y - p0.y},
             e2{t[2].position.x - p0.x, t[2].position.y - p0.y};
  SDL_FPoint uv0 = t[0].tex_coord;
  for (int i = 0; i < 3; ++i) {
    SDL_FPoint c{std::clamp(t[i].tex_coord.x, 0.f, 1.f), std::clamp(t[i].tex_coord.y, 0.f, 1.f)};
    if (std::fabs(det) > 1e-12f) {
      float du = c.x - uv0.x, dv = c.y - uv0.y;
      float a = (du * dv2 - du2 * dv) / det, b = (du1 * dv - du * dv1) / det;
      t[i].position = {p0.x + a * e1.x + b * e2.x, p0.y + a * e1.y + b * e2.y};
    }
    t[i].tex_coord = c;
  }
}
}  // namespace

void SdlRenderer::DrawTriangles(const Picture* picture, const Vertex* v, size_t n) {
  n -= n % 3;
  if (!begun_ || n == 0) return;
  Cmd c(Cmd::Kind::Triangles);
  float x0 = v[0].position.x, y0 = v[0].position.y, x1 = x0, y1 = y0;
  for (size_t i = 1; i < n; ++i) {
    x0 = std::min(x0, v[i].position.x), x1 = std::max(x1, v[i].position.x);
    y0 = std::min(y0, v[i].position.y), y1 = std::max(y1, v[i].position.y);
  }
  // One pixel more each side for the edge pixels the rasteriser touches.
  c.rect = {x0 - 1, y0 - 1, x1 - x0 + 2, y1 - y0 + 2};
  if (picture) {
    c.picture = picture->shared_from_this();
    // Rasterised at the largest size one triangle pair covers on screen.
    float side = 1;
    for (size_t i = 0; i + 2 < n; i += 3)
      side = std::max({side, std::fabs(v[i + 2].position.x - v[i].position.x),
                       std::fabs(v[i + 2].position.y - v[i].position.y)});
    c.size = static_cast<int>(std::ceil(side));
  }
  c.mesh = std::make_shared<const std::vector<Vertex>>(v, v + n);
  Out().push_back(std::move(c));
}

void SdlRenderer::ExecTriangles(const Cmd& c) {
  SDL_Texture* tex = nullptr;
  const Cached* cached = nullptr;
  if (c.picture) {
    cached = PictureTexture(*c.picture, c.size, c.size);
    if (!cached) {
      if (composing_ && !pending_.empty()) incomplete_ = true;
      return;
    }
    tex = cached->tex;
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
  }
  std::vector<SDL_Vertex> out;
  out.reserve(c.mesh->size());
  for (const Vertex& v : *c.mesh) {
    SDL_FRect p = Flip(RectF(v.position.x, v.position.y, 0, 0));
    SDL_Vertex s{{p.x, p.y}, {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)}, {0, 0}};
    if (cached) {
      // The texture keeps only the visible part of the picture.
      const SDL_Rect& k = cached->content;
      s.tex_coord.x = (v.uv.x * static_cast<float>(cached->w) - static_cast<float>(k.x)) / static_cast<float>(k.w);
      s.tex_coord.y =
          ((1 - v.uv.y) * static_cast<float>(cached->h) - static_cast<float>(k.y)) / static_cast<float>(k.h);
    }
    out.push_back(s);
  }
  // SDL takes texture coordinates in 0..1 only, and the cut-down texture
  // puts a picture's transparent margin outside that: pull each corner in
  // to the texture's edge along its triangle's own mapping, which leaves
  // what shows of the picture where it was.
  if (cached)
    for (size_t i = 0; i + 2 < out.size(); i += 3) ClampToTexture(&out[i]);
  SDL_RenderGeometry(r_, tex, out.data(), static_cast<int>(out.size()), nullptr, 0);
}

void SdlRenderer::Batch(uint64_t owner, uint64_t serial, SDL_Texture* tex, const SDL_Rect& part, int texW, int texH,
                        const SDL_FRect& g, Color tint) {
  if (software_) {
    // It cuts each float edge on its own, so neighbours (the pieces of a
    // nine-slice panel) open gaps; edges snapped to pixels meet again.
    const int x0 = static_cast<int>(std::lround(g.x)), x1 = static_cast<int>(std::lround(g.x + g.w));
    const int y0 = static_cast<int>(std::lround(g.y)), y1 = static_cast<int>(std::lround(g.y + g.h));
    if (x1 <= x0 || y1 <= y0) return;
    const SDL_Rect d{x0, y0, x1 - x0, y1 - y0};
    SDL_Rect from = part;
    // A scaled copy costs a stretch of the whole part at every draw (and a
    // scratch picture of its size when it pokes out of the window), however
    // little of it the frame redraws; kept at its drawn size it is only
    // blended where the clip lets it.
    if (!composing_ && (part.w != d.w || part.h != d.h))
      if (SDL_Texture* kept = Scaled(owner, serial, tex, part, d.w, d.h)) {
        tex = kept;
        from = {0, 0, d.w, d.h};
      }
    SDL_SetTextureColorMod(tex, Byte(tint.r), Byte(tint.g), Byte(tint.b));
    SDL_SetTextureAlphaMod(tex, Byte(tint.a));
    SDL_RenderCopy(r_, tex, &from, &d);
    return;
  }
  if (tex != batchTex_) FlushBatch();
  batchTex_ = tex;
  const float u0 = static_cast<float>(part.x) / static_cast<float>(texW);
  const float u1 = static_cast<float>(part.x + part.w) / static_cast<float>(texW);
  const float v0 = static_cast<float>(part.y) / static_cast<float>(texH);
  const float v1 = static_cast<float>(part.y + part.h) / static_cast<float>(texH);
  const SDL_Color c{Byte(tint.r), Byte(tint.g), Byte(tint.b), Byte(tint.a)};
  const int at = static_cast<int>(batchVertices_.size());
  batchVertices_.push_back({{g.x, g.y}, c, {u0, v0}});
  batchVertices_.push_back({{g.x + g.w, g.y}, c, {u1, v0}});
  batchVertices_.push_back({{g.x + g.w, g.y + g.h}, c, {u1, v1}});
  batchVertices_.push_back({{g.x, g.y + g.h}, c, {u0, v1}});
  for (int i : {0, 1, 2, 0, 2, 3}) batchIndices_.push_back(at + i);
}

void SdlRenderer::FlushBatch() {
  if (!batchTex_) return;
  if (!batchIndices_.empty()) {
    // The tint is in the vertices.
    SDL_SetTextureColorMod(batchTex_, 255, 255, 255);
    SDL_SetTextureAlphaMod(batchTex_, 255);
    SDL_RenderGeometry(r_, batchTex_, batchVertices_.data(), static_cast<int>(batchVertices_.size()),
                       batchIndices_.data(), static_cast<int>(batchIndices_.size()));
    ++batchesSent_;
  }
  batchTex_ = nullptr;
  batchVertices_.clear();
  batchIndices_.clear();
}

}  // namespace pouty
