/*
 * Fits the picture to its rectangle, cuts it to the filled part, then draws the sprite or, without
 * one, a rounded panel. Source and destination are cut by the same fraction, so a partly filled
 * picture is cropped, not squeezed.
 */
#include "platform/ui/image.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/render/renderer.h"
#include "platform/ui/rect_transform.h"

namespace pouty {

RectF Image::DrawRect() {
  RectF r = rectTransform()->ScreenRect();
  if (preserveAspect && sprite && sprite->width() > 0 && sprite->height() > 0 && r.w > 0 && r.h > 0) {
    float pa = static_cast<float>(sprite->width()) / static_cast<float>(sprite->height());
    // The rectangle is wider than the picture, so height decides: a square picture in 200 by 100
    // becomes 100 wide and moves in by 50.
    if (r.w / r.h > pa) {
      float w = r.h * pa;
      r = {r.x + (r.w - w) / 2, r.y, w, r.h};
    } else {
      float h = r.w / pa;
      r = {r.x, r.y + (r.h - h) / 2, r.w, h};
    }
  }
  return r;
}

void Image::Draw(Renderer& r) {
  RectF dst = DrawRect();
  Color c = drawColor();
  if (dst.empty() || c.a <= 0) return;
  DrawOptions o;
  if (type == Type::Filled) {
    float f = Mathf::Clamp01(fillAmount);
    if (f <= 0) return;
    if (fillMethod == FillMethod::Horizontal) {
      float w = dst.w * f;
      // The source is in fractions of the picture: f = 0.25 from origin 1 takes the part from 0.75
      // to 1 and draws it on the right quarter.
      o.source = {fillOrigin == 0 ? 0 : 1 - f, 0, f, 1};
      dst = {fillOrigin == 0 ? dst.x : dst.xMax() - w, dst.y, w, dst.h};
    } else {
      float h = dst.h * f;
      o.source = {0, fillOrigin == 0 ? 0 : 1 - f, 1, f};
      dst = {dst.x, fillOrigin == 0 ? dst.y : dst.yMax() - h, dst.w, h};
    }
  }
  o.rotation = transform().rotation();
  if (sprite) {
    r.DrawPicture(*sprite, dst, c, o);
  } else {
    float radius = cornerRadius * rectTransform()->ScreenScale().y;
    // The radius is scaled from canvas units, then held to half the shorter side so that opposite
    // corners cannot overlap.
    r.FillRect(dst, c, std::min(radius, std::min(dst.w, dst.h) / 2));
  }
}

}  // namespace pouty
