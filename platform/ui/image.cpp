/*
 * Draw starts from the rectangle DrawRect gives and stops early when it is empty or the colour is
 * fully transparent. A sliced image with a sprite has that rectangle shortened by its fill and
 * goes to DrawSliced. Otherwise a filled image trims rectangle and source together, and the result
 * is turned about the pivot and drawn as a picture or a flat panel.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/render/renderer.h"
#include "platform/ui/rect_transform.h"

namespace pouty {

RectF Image::DrawRect() {
  RectF r = rectTransform()->ScreenRect();
  if (preserveAspect && sprite && sprite->width() > 0 && sprite->height() > 0 && r.w > 0 && r.h > 0) {
    float pa = static_cast<float>(sprite->width()) / static_cast<float>(sprite->height());
    // The rectangle is wider than the picture, so height decides: a 200 x 100 picture in 600 x 100
    // stays 200 wide and moves 200 to the right.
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

void Image::DrawSliced(Renderer& r, RectF dst, Color c) {
  const PictureBorder& b = sprite->border;
  const float pw = static_cast<float>(sprite->width()), ph = static_cast<float>(sprite->height());
  if (!b.any() || pw <= 0 || ph <= 0) {
    r.DrawPicture(*sprite, dst, c);
    return;
  }
  // Screen pixels per picture pixel, reduced when the corners would overlap.
  float s = std::fabs(rectTransform()->ScreenScale().y) * pixelsPerUnitMultiplier;
  // Insets of 20 and 20 in a target 30 wide hold s to 0.75: the corners just meet and the middle
  // column vanishes, to be skipped below.
  if (b.left + b.right > 0) s = std::min(s, dst.w / (b.left + b.right));
  if (b.top + b.bottom > 0) s = std::min(s, dst.h / (b.top + b.bottom));
  if (s <= 0) return;
  const float xs[4] = {dst.x, dst.x + b.left * s, dst.xMax() - b.right * s, dst.xMax()};
  const float ys[4] = {dst.y, dst.y + b.bottom * s, dst.yMax() - b.top * s, dst.yMax()};
  const float us[4] = {0, b.left / pw, 1 - b.right / pw, 1};
  const float vs[4] = {0, b.bottom / ph, 1 - b.top / ph, 1};
  DrawOptions o;
  o.rasterSize = {pw * s, ph * s};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      RectF part{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      o.source = {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]};
      if (part.w <= 0.01f || part.h <= 0.01f || o.source.w <= 0 || o.source.h <= 0) continue;
      r.DrawPicture(*sprite, part, c, o);
    }
}

void Image::Draw(Renderer& r) {
  RectF dst = DrawRect();
  Color c = drawColor();
  if (dst.empty() || c.a <= 0) return;
  if (type == Type::Sliced && sprite) {
    const float f = Mathf::Clamp01(fillAmount);
    if (f <= 0) return;
    // Shortening the target before slicing moves the end corners along with the fill instead of
    // cutting them off.
    if (f < 1) {
      if (fillMethod == FillMethod::Horizontal) {
        const float w = dst.w * f;
        dst = {fillOrigin == 0 ? dst.x : dst.xMax() - w, dst.y, w, dst.h};
      } else {
        const float h = dst.h * f;
        dst = {dst.x, fillOrigin == 0 ? dst.y : dst.yMax() - h, dst.w, h};
      }
    }
    DrawSliced(r, dst, c);
    return;
  }
  DrawOptions o;
  if (type == Type::Filled) {
    float f = Mathf::Clamp01(fillAmount);
    if (f <= 0) return;
    if (fillMethod == FillMethod::Horizontal) {
      float w = dst.w * f;
      // Source and target shrink by the same share, so the picture is uncovered, not squeezed:
      // 0.25 from the right shows source 0.75 to 1.
      o.source = {fillOrigin == 0 ? 0 : 1 - f, 0, f, 1};
      dst = {fillOrigin == 0 ? dst.x : dst.xMax() - w, dst.y, w, dst.h};
    } else {
      float h = dst.h * f;
      o.source = {0, fillOrigin == 0 ? 0 : 1 - f, 1, f};
      dst = {dst.x, fillOrigin == 0 ? dst.y : dst.yMax() - h, dst.w, h};
    }
  }
  // A turned widget turns about its pivot: move the rectangle so its centre
  // goes round the pivot, then turn the picture about that centre.
  const RectTransform::Frame frame = rectTransform()->ComputeFrame();
  o.rotation = frame.rotation;
  if (o.rotation != 0) {
    const Vector2 c = dst.center();
    // Dividing by the scale turns the screen offset back into local units; a zero scale counts as
    // 1 to avoid dividing by zero.
    const Vector2 turned = rectTransform()->LocalToScreen(
        {(c.x - frame.origin.x) / (frame.scale.x != 0 ? frame.scale.x : 1),
         (c.y - frame.origin.y) / (frame.scale.y != 0 ? frame.scale.y : 1)});
    dst.x += turned.x - c.x;
    dst.y += turned.y - c.y;
  }
  if (sprite) {
    r.DrawPicture(*sprite, dst, c, o);
  } else {
    float radius = cornerRadius * rectTransform()->ScreenScale().y;
    r.FillRect(dst, c, std::min(radius, std::min(dst.w, dst.h) / 2));
  }
}

}  // namespace pouty
