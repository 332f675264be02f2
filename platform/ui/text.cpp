/*
 * Lays the text out once in screen pixels, then draws the outline copies from those same lines
 * before the text, which therefore ends on top.
 */
#include "platform/ui/text.h"

#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/render/renderer.h"
#include "platform/render/text_layout.h"
#include "platform/ui/outline.h"
#include "platform/ui/rect_transform.h"

namespace pouty {

int Text::PixelSize() {
  // A mirrored (negative) scale still gives a positive size; 40 at scale 0.51 rounds to 20.
  return static_cast<int>(std::lround(static_cast<float>(fontSize) * std::fabs(rectTransform()->ScreenScale().y)));
}

void Text::Draw(Renderer& r) {
  Color c = drawColor();
  int px = PixelSize();
  if (text.empty() || px <= 0 || c.a <= 0) return;
  RectTransform* rt = rectTransform();
  RectF box = rt->ScreenRect();
  Vector2 scale = rt->ScreenScale();
  auto lines = TextLayout::Place(r, text, px, box, alignment, wrap, lineSpacing);
  for (Outline* o : gameObject()->GetComponents<Outline>()) {
    if (!o->enabled()) continue;
    Color oc = o->effectColor;
    // The ratio leaves out the text's own alpha: drawn at 0.4 with a colour alpha of 0.8, it
    // halves the outline's alpha.
    oc.a *= c.a / (color.a > 0 ? color.a : 1);  // fades with the text
    float dx = o->effectDistance.x * scale.x, dy = o->effectDistance.y * scale.y;
    const Vector2 offs[4] = {{dx, dy}, {dx, -dy}, {-dx, dy}, {-dx, -dy}};
    for (auto& l : lines)
      for (auto off : offs) r.DrawTextLine(l.text, px, l.topLeft + off, oc);
  }
  for (auto& l : lines) r.DrawTextLine(l.text, px, l.topLeft, c);
}

}  // namespace pouty
