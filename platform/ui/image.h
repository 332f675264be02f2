// Image: a picture (or, without one, a flat panel with optional rounded
// corners) filling its rectangle. A Filled image shows only `fillAmount` of
// itself, cut horizontally or vertically from `fillOrigin`: bars and gauges.
// preserveAspect fits the picture inside the rectangle, centred.
//
// A Sliced image draws its picture in nine parts by the picture's insets
// (Picture::border, one picture pixel to one canvas unit times
// pixelsPerUnitMultiplier): corners at their size, edges and middle
// stretched, so panels, buttons and bars keep their rounded ends at any
// size. Corners shrink together when the rectangle is smaller than they
// are. With fillAmount below 1 it slices the filled part: a bar whose fill
// keeps its rounded end.
#pragma once

#include "platform/render/picture.h"
#include "platform/ui/graphic.h"

namespace pouty {

class Image : public Graphic {
 public:
  enum class Type { Simple, Filled, Sliced };
  enum class FillMethod { Horizontal, Vertical };

  PictureRef sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;  // 0: from the left / bottom, 1: from the right / top
  float fillAmount = 1.f;
  bool preserveAspect = false;
  float cornerRadius = 0;  // canvas units; panels without a picture
  float pixelsPerUnitMultiplier = 1.f;

  // The part of the screen it draws on, after aspect and fill.
  RectF DrawRect();
  void Draw(Renderer& r) override;

 private:
  void DrawSliced(Renderer& r, RectF dst, Color c);
};

}  // namespace pouty
