/*
 * Draws the corner colours captured by the last Refresh, each multiplied by drawColor(), so tint
 * and alpha affect all four alike.
 */
#include "platform/ui/gradient_fill.h"

#include "platform/render/renderer.h"
#include "platform/ui/rect_transform.h"

namespace pouty {

void GradientFill::Draw(Renderer& r) {
  Color c[4];
  Color t = drawColor();
  for (int i = 0; i < 4; ++i) {
    const Color& s = shown_[static_cast<size_t>(i)];
    c[i] = {s.r * t.r, s.g * t.g, s.b * t.b, s.a * t.a};
  }
  r.DrawGradient(rectTransform()->ScreenRect(), c);
}

}  // namespace pouty
