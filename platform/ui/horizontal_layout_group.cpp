/*
 * Measures a row as the sum of widths by the tallest child, and arranges it by moving x along past
 * each child.
 */
#include "platform/ui/horizontal_layout_group.h"

#include <algorithm>

#include "platform/ui/rect_transform.h"

namespace pouty {

Vector2 HorizontalLayoutGroup::ContentSize() {
  auto kids = Children();
  float w = padding.left + padding.right, h = 0;
  for (size_t i = 0; i < kids.size(); ++i) {
    Vector2 s = kids[i]->size();
    // The first child adds no gap: three children of width 50 with spacing 10 need 170 plus
    // padding.
    w += s.x + (i ? spacing : 0);
    h = std::max(h, s.y);
  }
  return {w, h + padding.top + padding.bottom};
}

void HorizontalLayoutGroup::Arrange() {
  Vector2 own = RectOf(gameObject())->size();
  float x = padding.left;
  for (RectTransform* c : Children()) {
    if (controlChildHeight) {
      // The width is read before the anchors change, since it can depend on them.
      Vector2 s = c->size();
      c->anchorMin = c->anchorMax = {0, 1};
      c->sizeDelta = {s.x, own.y - padding.top - padding.bottom};
    }
    PlaceTopLeft(c, x, padding.top);
    x += c->size().x + spacing;
  }
}

}  // namespace pouty
