/*
 * Gives widgets their tinted colour and a default hit test over the whole rectangle.
 */
#include "platform/ui/graphic.h"

#include "platform/engine/game_object.h"
#include "platform/ui/rect_transform.h"

namespace pouty {

RectTransform* Graphic::rectTransform() {
  // The cached pointer is looked up again once its transform is marked destroyed.
  if (!rect_ || rect_->destroyed()) rect_ = RectOf(gameObject());
  return rect_;
}

Color Graphic::drawColor() const {
  return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a};
}

bool Graphic::HitTest(Vector2 p) { return rectTransform()->ScreenRect().Contains(p); }

}  // namespace pouty
