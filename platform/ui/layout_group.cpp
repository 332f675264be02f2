/*
 * Holds what the concrete groups share: gathering the active children, placing one by its top-left
 * corner, and resizing the group to its content.
 */
#include "platform/ui/layout_group.h"

#include "platform/engine/game_object.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/rect_transform.h"

namespace pouty {

std::vector<RectTransform*> LayoutGroup::Children() {
  std::vector<RectTransform*> out;
  for (GameObject* c : gameObject()->children())
    if (c->activeSelf() && !c->destroyed())
      if (auto* r = c->GetComponent<RectTransform>()) out.push_back(r);
  return out;
}

void LayoutGroup::PlaceTopLeft(RectTransform* child, float x, float y) {
  // Read before the anchors collapse to one point, since the size can depend on them; writing it
  // back as sizeDelta keeps the child as large as it was.
  Vector2 size = child->size();
  child->anchorMin = child->anchorMax = {0, 1};
  child->sizeDelta = size;
  // The position is that of the pivot, with y growing upward: a 100 by 40 child with a centred
  // pivot placed at (10, 5) goes to (60, -25).
  child->SetAnchoredPosition({x + child->pivot.x * size.x, -y - (1 - child->pivot.y) * size.y});
}

void LayoutGroup::Fit() {
  if (!fitContent) return;
  RectTransform* self = RectOf(gameObject());
  Vector2 want = ContentSize();
  // Fit adds the difference to sizeDelta, which also holds when the anchors are stretched and
  // sizeDelta is not the size itself.
  Vector2 have = self->size();
  // Only along the axis the group grows in; the other stays as anchored.
  if (dynamic_cast<HorizontalLayoutGroup*>(this) ||
      (dynamic_cast<GridLayoutGroup*>(this) &&
       static_cast<GridLayoutGroup*>(this)->constraint == GridLayoutGroup::Constraint::FixedRowCount))
    self->sizeDelta.x += want.x - have.x;
  else
    self->sizeDelta.y += want.y - have.y;
}

}  // namespace pouty
