// Canvas: the root of a tree of widgets drawn over the world, covering the
// whole screen. Canvases draw in sortingOrder (larger in front); inside one,
// widgets draw in tree order, so later siblings cover earlier ones.
//
// CanvasScaler (same object) decides how large a canvas unit is: the canvas
// is laid out at `referenceResolution` and scaled to the screen, matching
// the width (0), the height (1) or a blend in between, as such scalers do:
// scale = 2^lerp(log2(W / refW), log2(H / refH), match).
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace pouty {

class Canvas : public Component {
 public:
  int sortingOrder = 0;
  // Pixels per canvas unit (1 without a scaler).
  float scaleFactor() const;
  void Awake() override;
};

class CanvasScaler : public Component {
 public:
  Vector2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 1.f;
  float ScaleFor(int screenWidth, int screenHeight) const;
};

}  // namespace pouty
