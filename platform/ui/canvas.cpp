/*
 * Works out the pixels per canvas unit from the scaler on the same object, afresh on each call, so
 * a new screen size counts at once.
 */
#include "platform/ui/canvas.h"

#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/screen.h"
#include "platform/ui/rect_transform.h"

namespace pouty {

float Canvas::scaleFactor() const {
  auto* s = gameObject()->GetComponent<CanvasScaler>();
  return s ? s->ScaleFor(Screen::width(), Screen::height()) : 1.f;
}

void Canvas::Awake() { RectOf(gameObject()); }

float CanvasScaler::ScaleFor(int w, int h) const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || w <= 0 || h <= 0) return 1.f;
  // Logs make doubling and halving cancel out: ratios 2 and 0.5 give 1 and -1, which at match 0.5
  // blend to 0, a scale of 1.
  float lw = std::log2(static_cast<float>(w) / referenceResolution.x);
  float lh = std::log2(static_cast<float>(h) / referenceResolution.y);
  float m = Mathf::Clamp01(matchWidthOrHeight);
  return std::exp2(lw + (lh - lw) * m);
}

}  // namespace pouty
