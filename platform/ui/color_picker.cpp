/*
 * Keeps one colour in two forms, HSV for the markers and RGB for callers. Drawing and picking use
 * the same rectangles, so a press lands on what is shown. A press chooses a part and remembers it,
 * and later drags keep feeding that part. Picks end in SetHsv and presets in AssignColor; both
 * update the two forms before listeners hear of it.
 */
#include "platform/ui/color_picker.h"

#include <cmath>

#include "platform/render/renderer.h"
#include "platform/ui/rect_transform.h"

namespace pouty {

Color ColorPicker::HsvToRgb(float h, float s, float v, float a) {
  // Wraps the hue into one turn: 1.25 and -0.75 both become 0.25.
  h = h - std::floor(h);
  float x = h * 6;
  int i = static_cast<int>(x) % 6;
  // The whole part of x is the sector and f the way through it: hue 0.25 gives x = 1.5, sector 1
  // and f = 0.5, so at full s and v the result is (0.5, 1, 0).
  float f = x - std::floor(x);
  float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (i) {
    case 0: return {v, t, p, a};
    case 1: return {q, v, p, a};
    case 2: return {p, v, t, a};
    case 3: return {p, q, v, a};
    case 4: return {t, p, v, a};
    default: return {v, p, q, a};
  }
}

void ColorPicker::RgbToHsv(Color c, float* h, float* s, float* v) {
  float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
  float d = mx - mn;
  *v = mx;
  *s = mx > 0 ? d / mx : 0;
  float hh = 0;
  // Grey has d = 0, which would divide by zero, so its hue is reported as 0.
  if (d > 0) {
    if (mx == c.r) hh = std::fmod((c.g - c.b) / d, 6.f);
    else if (mx == c.g) hh = (c.b - c.r) / d + 2;
    else hh = (c.r - c.g) / d + 4;
    hh /= 6;
    // Happens when red leads and blue exceeds green: (1, 0, 0.5) gives -0.5 / 6, about -0.083,
    // which wraps to 0.917.
    if (hh < 0) hh += 1;
  }
  *h = hh;
}

void ColorPicker::AssignColor(Color c) {
  // Grey has no hue of its own; keep the bar where it was.
  float h = h_, s, v;
  RgbToHsv(c, &h, &s, &v);
  if (s > 0) h_ = h;
  s_ = s;
  v_ = v;
  // Stores the colour exactly as given, alpha included, instead of rebuilding it from HSV.
  color_ = c;
  Report();
}

void ColorPicker::SetHsv(float h, float s, float v) {
  h_ = Mathf::Clamp01(h);
  s_ = Mathf::Clamp01(s);
  v_ = Mathf::Clamp01(v);
  // HSV carries no alpha, so the current one is kept.
  color_ = HsvToRgb(h_, s_, v_, color_.a);
  Report();
}

void ColorPicker::Report() { onValueChanged.Invoke(color_); }

RectF ColorPicker::PresetRect(size_t i) {
  RectF r = rectTransform()->ScreenRect();
  if (presets.empty()) return {};
  // Swatches fill the bottom 14% of the height while the square starts at 18%, leaving a gap. Each
  // swatch leaves 8% of its slot free on either side.
  float rowH = r.h * 0.14f;
  float w = r.w / static_cast<float>(presets.size());
  return {r.x + w * static_cast<float>(i) + w * 0.08f, r.y, w * 0.84f, rowH};
}

RectF ColorPicker::SquareRect() {
  RectF r = rectTransform()->ScreenRect();
  float bottom = presets.empty() ? 0 : r.h * 0.18f;
  return {r.x, r.y + bottom, r.w * 0.8f, r.h - bottom};
}

RectF ColorPicker::HueRect() {
  RectF sq = SquareRect();
  RectF r = rectTransform()->ScreenRect();
  return {r.x + r.w * 0.85f, sq.y, r.w * 0.15f, sq.h};
}

void ColorPicker::PickAt(Vector2 p, Part part) {
  if (part == Part::Square) {
    RectF sq = SquareRect();
    if (sq.w <= 0 || sq.h <= 0) return;
    // A drag may leave the square; SetHsv clamps, so the pick stays on the nearest edge.
    SetHsv(h_, (p.x - sq.x) / sq.w, (p.y - sq.y) / sq.h);
  } else if (part == Part::Hue) {
    RectF hr = HueRect();
    if (hr.h <= 0) return;
    // Stops just short of 1, which HsvToRgb would wrap round to hue 0.
    SetHsv(Mathf::Clamp((p.y - hr.y) / hr.h, 0.f, 0.9999f), s_, v_);
  }
}

void ColorPicker::OnPointerDown(const PointerEvent& e) {
  dragging_ = Part::None;
  if (SquareRect().Contains(e.position)) dragging_ = Part::Square;
  else if (HueRect().Contains(e.position)) dragging_ = Part::Hue;
  else
    for (size_t i = 0; i < presets.size(); ++i)
      if (PresetRect(i).Contains(e.position)) {
        // dragging_ is still None here, so dragging on after a preset tap changes nothing.
        AssignColor(presets[i]);
        return;
      }
  PickAt(e.position, dragging_);
}

void ColorPicker::OnDrag(const PointerEvent& e) { PickAt(e.position, dragging_); }

void ColorPicker::Draw(Renderer& r) {
  Color t = drawColor();
  auto tint = [&t](Color c) { return Color(c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a); };
  RectF sq = SquareRect();
  // Corners run bottom-left, top-left, top-right, bottom-right, so value grows upward and
  // saturation to the right, as PickAt reads them.
  Color corners[4] = {tint(Color::Black()), tint(Color::White()), tint(HsvToRgb(h_, 1, 1)), tint(Color::Black())};
  r.DrawGradient(sq, corners);
  RectF hr = HueRect();
  // Between neighbouring sixths of the hue circle only one channel changes, so six two-colour
  // gradients cover the strip. The last ends at hue 1, which wraps to red.
  for (int i = 0; i < 6; ++i) {
    RectF seg{hr.x, hr.y + hr.h * static_cast<float>(i) / 6, hr.w, hr.h / 6};
    Color a = tint(HsvToRgb(static_cast<float>(i) / 6, 1, 1)), b = tint(HsvToRgb(static_cast<float>(i + 1) / 6, 1, 1));
    Color c[4] = {a, b, b, a};
    r.DrawGradient(seg, c);
  }
  // Markers: a ring on the square, a bar on the hue strip.
  Vector2 m{sq.x + s_ * sq.w, sq.y + v_ * sq.h};
  float k = std::max(4.f, sq.w * 0.03f);
  r.FillRect({m.x - k, m.y - k, 2 * k, 2 * k}, tint(Color::White()), k);
  r.FillRect({m.x - k * 0.6f, m.y - k * 0.6f, 1.2f * k, 1.2f * k}, tint(color_.WithAlpha(1)), k * 0.6f);
  float hy = hr.y + h_ * hr.h;
  r.FillRect({hr.x - 2, hy - 2, hr.w + 4, 4}, tint(Color::White()));
  for (size_t i = 0; i < presets.size(); ++i) r.FillRect(PresetRect(i), tint(presets[i]), PresetRect(i).h * 0.2f);
}

}  // namespace pouty
