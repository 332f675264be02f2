/*
 * Draws a label in three steps: choose a pixel size, have TextLayout break and place the lines,
 * then draw the outline copies and the text over them. Sizes are set in canvas units and turned
 * into pixels with the vertical screen scale. Best fit searches over canvas sizes and keeps its
 * last answer in the fit fields.
 */
#include "platform/ui/text.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/render/renderer.h"
#include "platform/render/text_layout.h"
#include "platform/ui/outline.h"
#include "platform/ui/rect_transform.h"

namespace pouty {

int Text::PixelSize() {
  return static_cast<int>(std::lround(static_cast<float>(fontSize) * std::fabs(rectTransform()->ScreenScale().y)));
}

namespace {
int UnitsToPixels(int units, float scale) { return static_cast<int>(std::lround(static_cast<float>(units) * scale)); }
// The heavy flag shares the int with the size, so Renderer::PixelsOf has to strip it before the
// size is compared. Sizes of zero or less stay unflagged.
int Weighted(int px, bool heavy) { return px > 0 && heavy ? px | Renderer::kHeavy : px; }
}  // namespace

bool Text::FitsAt(Renderer& r, std::string_view s, int units) {
  RectTransform* rt = rectTransform();
  return TextLayout::Fits(r, s, Weighted(UnitsToPixels(units, std::fabs(rt->ScreenScale().y)), heavy),
                          rt->ScreenRect(), wrap, lineSpacing);
}

// A binary search, which relies on text that fits at one size also fitting at smaller ones. With
// fontSize 40, minimum 10 and a true limit of 23 it tries 40, 24, 16, 20, 22, 23. A minimum above
// fontSize is lowered to fontSize.
int Text::FitFontSize(Renderer& r, std::string_view s) {
  int lo = std::max(1, std::min(resizeTextMinSize, fontSize)), hi = fontSize;
  if (FitsAt(r, s, hi)) return hi;
  int best = lo;
  --hi;
  while (lo <= hi) {
    int mid = (lo + hi) / 2;
    if (FitsAt(r, s, mid)) {
      best = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  return best;
}

int Text::DrawPixelSize(Renderer& r) {
  if (!resizeTextForBestFit) return Weighted(PixelSize(), heavy);
  RectTransform* rt = rectTransform();
  RectF box = rt->ScreenRect();
  float scale = std::fabs(rt->ScreenScale().y);
  // Labels rarely change, so the last answer is kept while text and box stay.
  if (fitText_ != text || fitBox_.x != box.x || fitBox_.y != box.y || fitBox_.w != box.w || fitBox_.h != box.h ||
      fitScale_ != scale || fitFor_ != fontSize * 2000 + resizeTextMinSize * 2 + (heavy ? 1 : 0)) {
    fitText_ = text;
    fitBox_ = box;
    fitScale_ = scale;
    // Packs both sizes and the weight into one number to compare: 40, 10 and heavy give 80021.
    fitFor_ = fontSize * 2000 + resizeTextMinSize * 2 + (heavy ? 1 : 0);
    fitPixels_ = Weighted(UnitsToPixels(FitFontSize(r, text), scale), heavy);
  }
  return fitPixels_;
}

void Text::Draw(Renderer& r) {
  Color c = drawColor();
  int px = DrawPixelSize(r);
  if (text.empty() || Renderer::PixelsOf(px) <= 0 || c.a <= 0) return;
  RectTransform* rt = rectTransform();
  RectF box = rt->ScreenRect();
  Vector2 scale = rt->ScreenScale();
  auto lines = TextLayout::Place(r, text, px, box, alignment, wrap, lineSpacing);
  for (Outline* o : gameObject()->GetComponents<Outline>()) {
    if (!o->enabled()) continue;
    Color oc = o->effectColor;
    // The ratio is how far the drawn alpha has dropped from the text's own: 0.4 drawn from 0.8
    // halves an outline alpha of 0.5 to 0.25.
    oc.a *= c.a / (color.a > 0 ? color.a : 1);  // fades with the text
    float dx = o->effectDistance.x * scale.x, dy = o->effectDistance.y * scale.y;
    const Vector2 offs[4] = {{dx, dy}, {dx, -dy}, {-dx, dy}, {-dx, -dy}};
    for (auto& l : lines)
      for (auto off : offs) r.DrawTextLine(l.text, px, l.topLeft + off, oc);
  }
  // Drawn last so that it covers the outlines, from the same placed lines, so the copies cannot
  // break differently.
  for (auto& l : lines) r.DrawTextLine(l.text, px, l.topLeft, c);
}

}  // namespace pouty
