/*
 * Sets position, size and scale again on every UI pass, so a turned or resized window is followed
 * without events.
 */
#include "scenes/orientation_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/screen.h"
#include "platform/ui/rect_transform.h"

namespace pouty {

void OrientationLayout::OnGUI() {
  const bool landscape = Screen::landscape();
  RectTransform* rt = RectOf(gameObject());
  rt->SetAnchoredPosition(landscape ? landscapePosition : portraitPosition);
  Vector2 size = landscape ? landscapeSize : portraitSize;
  if (size.x > 0 && size.y > 0) rt->sizeDelta = size;
  float scale = landscape ? landscapeScale : portraitScale;
  GameObject* parent = gameObject()->parent();
  if (landscape && landscapeClearOfCentre > 0 && parent) {
    const float half = RectOf(parent)->size().x / 2, w = rt->sizeDelta.x;
    const float room = half - landscapeClearOfCentre - margin;
    // With a parent 1400 wide, a clear band of 200 and a margin of 30, room is 470; a 1000-wide
    // widget shrinks to 0.47 and both limits below become 435.
    if (w * scale > room && w > 0) scale = std::max(0.3f, room / w);
    const float side = landscapePosition.x < 0 ? -1.f : 1.f;
    const float nearest = landscapeClearOfCentre + w * scale / 2, farthest = half - margin - w * scale / 2;
    // At the 0.3 floor the widget may not fit; the inner max then keeps the clamp bounds in order
    // and favours the clear band over the margin.
    const float x = std::clamp(std::fabs(landscapePosition.x), nearest, std::max(nearest, farthest));
    rt->SetAnchoredPosition({side * x, landscapePosition.y});
  }
  gameObject()->transform.localScale = {scale, scale, 1};
}

}  // namespace pouty
