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
    if (w * scale > room && w > 0) scale = std::max(0.3f, room / w);
    const float side = landscapePosition.x < 0 ? -1.f : 1.f;
    const float nearest = landscapeClearOfCentre + w * scale / 2, farthest = half - margin - w * scale / 2;
    const float x = std::clamp(std::fabs(landscapePosition.x), nearest, std::max(nearest, farthest));
    rt->SetAnchoredPosition({side * x, landscapePosition.y});
  }
  if (!landscape && portraitFromBottom >= 0 && parent) {
    const float tall = RectOf(parent)->size().y, h = rt->sizeDelta.y;
    const float room = tall - portraitFromBottom - portraitClearOfTop;
    if (h * scale > room && h > 0) scale = std::max(0.3f, room / h);
    rt->SetAnchoredPosition({portraitPosition.x, -tall / 2 + portraitFromBottom + h * scale / 2});
  }
  gameObject()->transform.localScale = {scale, scale, 1};
}

OrientationLayout* AddGameScreenLayout(GameObject* screen) {
  auto* layout = screen->AddComponent<OrientationLayout>();
  layout->landscapePosition = {760, -60};
  layout->landscapeClearOfCentre = 230;
  layout->margin = 180;  // the HUD's gear and trophy stand along the right edge
  layout->portraitScale = 0.74f;
  layout->portraitFromBottom = 30;
  layout->portraitClearOfTop = 1920 - 30 - 1560 * 0.74f;
  return layout;
}

}  // namespace pouty
