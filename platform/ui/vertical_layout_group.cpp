/*
 * Stacks children downward from the top padding, measuring and placing the column with the same
 * heights and spacing.
 */
#include "platform/ui/vertical_layout_group.h"

#include <algorithm>

#include "platform/ui/rect_transform.h"

namespace pouty {

Vector2 VerticalLayoutGroup::ContentSize() {
  auto kids = Children();
  float h = padding.top + padding.bottom, w = 0;
  for (size_t i = 0; i < kids.size(); ++i) {
    Vector2 s = kids[i]->size();
    // Spacing falls only between children: three of height 10 with spacing 5 add 40.
    h += s.y + (i ? spacing : 0);
    w = std::max(w, s.x);
  }
  return {w + padding.left + padding.right, h};
}

void VerticalLayoutGroup::Arrange() {
  Vector2 own = RectOf(gameObject())->size();
  float y = padding.top;
  for (RectTransform* c : Children()) {
    if (controlChildWidth) {
      Vector2 s = c->size();
      // With both anchors on one point, sizeDelta is the child's own size.
      c->anchorMin = c->anchorMax = {0, 1};
      c->sizeDelta = {own.x - padding.left - padding.right, s.y};
    }
    PlaceTopLeft(c, padding.left, y);
    y += c->size().y + spacing;
  }
}

}  // namespace pouty
