/*
 * Places a sprite, or a plain rectangle when it has none, on screen and draws it. Draw takes the
 * rectangle from ScreenRect, which scales baseSize by the transform and camera, and the tint from
 * drawColor, then skips what cannot show.
 */
#include "platform/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace pouty {

Vector2 SpriteRenderer::baseSize() const {
  // source counts in fractions of the picture: 200 pixels wide, source.w 0.5 and 100 pixels per
  // unit give 1 unit.
  if (sprite && sprite->pixelsPerUnit > 0)
    return {static_cast<float>(sprite->width()) * source.w / sprite->pixelsPerUnit,
            static_cast<float>(sprite->height()) * source.h / sprite->pixelsPerUnit};
  return size;
}

RectF SpriteRenderer::ScreenRect(const Camera& camera) const {
  Vector3 s = transform().lossyScale();
  Vector2 b = baseSize();
  float k = camera.pixelsPerUnit();
  float w = std::fabs(b.x * s.x) * k, h = std::fabs(b.y * s.y) * k;
  Vector3 c = camera.WorldToScreenPoint(transform().position());
  return {c.x - w / 2, c.y - h / 2, w, h};
}

Material& SpriteRenderer::material() {
  // Copies the shared material on first use, and again if sharedMaterial was replaced since, so
  // edits do not reach other sprites.
  if (!own_ || sharedMaterial != own_) {
    own_ = std::make_shared<Material>(sharedMaterial ? *sharedMaterial : Material{});
    sharedMaterial = own_;
  }
  return *own_;
}

Color SpriteRenderer::drawColor() const {
  if (!sharedMaterial) return color;
  const Color m = sharedMaterial->color;
  return {color.r * m.r, color.g * m.g, color.b * m.b, color.a * m.a};
}

void SpriteRenderer::Draw(Renderer& r, const Camera& camera) const {
  RectF dst = ScreenRect(camera);
  const Color tint = drawColor();
  if (dst.empty() || tint.a <= 0) return;
  // Off screen: a rotated sprite reaches at most half its diagonal further.
  float reach = transform().rotation() == 0 ? 0.f : 0.5f * std::max(dst.w, dst.h);
  // For 100 x 40 the reach is 50; turned upright it extends 50 from its centre, within the 20 + 50
  // allowed.
  if (dst.xMax() + reach < 0 || dst.yMax() + reach < 0 || dst.x - reach > static_cast<float>(r.outputWidth()) ||
      dst.y - reach > static_cast<float>(r.outputHeight()))
    return;
  Vector3 s = transform().lossyScale();
  if (sprite) {
    DrawOptions o;
    // ScreenRect drops the scale's sign, so mirroring returns here; a flip and a negative scale
    // cancel out.
    o.flipX = flipX != (s.x < 0);
    o.flipY = flipY != (s.y < 0);
    o.rotation = transform().rotation();
    o.source = source;
    r.DrawPicture(*sprite, dst, tint, o);
  } else {
    r.FillRect(dst, tint);
  }
}

}  // namespace pouty
