// Image: a picture (or, without one, a flat panel with optional rounded
// corners) filling its rectangle. A Filled image shows only `fillAmount` of
// itself, cut horizontally or vertically from `fillOrigin`: bars and gauges.
// preserveAspect fits the picture inside the rectangle, centred.
#pragma once

#include "platform/render/picture.h"
#include "platform/ui/graphic.h"

namespace pouty {

class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical };

  PictureRef sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;  // 0: from the left / bottom, 1: from the right / top
  float fillAmount = 1.f;
  bool preserveAspect = false;
  float cornerRadius = 0;  // canvas units; panels without a picture

  // The part of the screen it draws on, after aspect and fill.
  RectF DrawRect();
  void Draw(Renderer& r) override;
};

}  // namespace pouty
