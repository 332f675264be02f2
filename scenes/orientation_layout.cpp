#include "scenes/orientation_layout.h"

#include "platform/engine/game_object.h"
#include "platform/engine/screen.h"
#include "platform/ui/rect_transform.h"

namespace pouty {

void OrientationLayout::OnGUI() {
  const bool landscape = Screen::width() > Screen::height();
  RectTransform* rt = RectOf(gameObject());
  rt->SetAnchoredPosition(landscape ? landscapePosition : portraitPosition);
  Vector2 size = landscape ? landscapeSize : portraitSize;
  if (size.x > 0 && size.y > 0) rt->sizeDelta = size;
}

}  // namespace pouty
