/*
 * Finds the widget's rectangle on first use and looks it up again once destroyed, combines colours
 * channel by channel, and by default takes hits anywhere in that rectangle.
 */
#include "platform/ui/graphic.h"

#include "platform/engine/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/tint_group.h"

namespace pouty {

RectTransform* Graphic::rectTransform() {
  if (!rect_ || rect_->destroyed()) rect_ = RectOf(gameObject());
  return rect_;
}

Color Graphic::drawColor() const {
  const Color g = GroupTint(gameObject());
  return {color.r * tint_.r * g.r, color.g * tint_.g * g.g, color.b * tint_.b * g.b, color.a * tint_.a * g.a};
}

bool Graphic::HitTest(Vector2 p) { return rectTransform()->ScreenRect().Contains(p); }

}  // namespace pouty
