/*
 * Scrolls by changing the content's anchored position and then calling Clamp, which compares the
 * screen rectangles of content and viewport and pushes the content back within its limits.
 * Measurements are in screen pixels and are divided by the content's screen scale before they
 * touch the anchored position. A drag depends on the start values saved by OnBeginDrag. LateUpdate
 * clamps again, which catches content or viewport sizes that changed without any scrolling.
 */
#include "platform/ui/scroll_rect.h"

#include "platform/engine/game_object.h"
#include "platform/ui/rect_transform.h"

namespace pouty {

RectTransform* ScrollRect::View() { return viewport ? viewport : RectOf(gameObject()); }

void ScrollRect::OnBeginDrag(const PointerEvent& e) {
  if (!content) return;
  startContent_ = content->anchoredPosition();
  startPointer_ = e.pressPosition;  // the drag counts from the press, not from where it was noticed
}

// The position is worked out from the start of the drag, not added up per event, so clamping on
// the way causes no drift. A pointer 90 pixels from the press at scale 1.5 means 60 units.
void ScrollRect::OnDrag(const PointerEvent& e) {
  if (!content) return;
  Vector2 scale = content->ScreenScale();
  Vector2 d = e.position - startPointer_;
  Vector2 p = startContent_;
  if (horizontal && scale.x != 0) p.x += d.x / scale.x;
  if (vertical && scale.y != 0) p.y += d.y / scale.y;
  content->SetAnchoredPosition(p);
  Clamp();
}

// One wheel step moves one axis only, and vertical wins when both are enabled.
void ScrollRect::OnScroll(const PointerEvent&, float wheelY) {
  if (!content) return;
  Vector2 p = content->anchoredPosition();
  // The wheel turned up shows what is above: the content moves down.
  if (vertical) p.y -= wheelY * scrollSensitivity;
  else if (horizontal) p.x += wheelY * scrollSensitivity;
  content->SetAnchoredPosition(p);
  Clamp();
}

void ScrollRect::LateUpdate() { Clamp(); }

void ScrollRect::Clamp() {
  if (!content) return;
  RectF c = content->ScreenRect(), v = View()->ScreenRect();
  Vector2 scale = content->ScreenScale();
  Vector2 shift{};
  if (vertical) {
    // The short-content case comes first because such content cannot cover both edges; its top is
    // lined up instead. Taller content moves only when a gap shows: in a viewport from 0 to 300,
    // content from 10 to 510 shifts by -10.
    if (c.h <= v.h) shift.y = v.yMax() - c.yMax();
    else if (c.yMax() < v.yMax()) shift.y = v.yMax() - c.yMax();
    else if (c.y > v.y) shift.y = v.y - c.y;
  }
  if (horizontal) {
    if (c.w <= v.w) shift.x = v.x - c.x;
    else if (c.x > v.x) shift.x = v.x - c.x;
    else if (c.xMax() < v.xMax()) shift.x = v.xMax() - c.xMax();
  }
  if (shift.x == 0 && shift.y == 0) return;
  Vector2 p = content->anchoredPosition();
  if (scale.x != 0) p.x += shift.x / scale.x;
  if (scale.y != 0) p.y += shift.y / scale.y;
  content->SetAnchoredPosition(p);
}

float ScrollRect::verticalNormalizedPosition() {
  if (!content) return 1;
  RectF c = content->ScreenRect(), v = View()->ScreenRect();
  if (c.h <= v.h) return 1;
  // The part hidden below, divided by the whole overflow: content 500 high in a viewport of 300,
  // with its bottom 150 below, reads 150 / 200 = 0.75. The return above also keeps the divisor
  // positive.
  return Mathf::Clamp01((v.y - c.y) / (c.h - v.h));
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
  if (!content) return;
  RectF c = content->ScreenRect(), vr = View()->ScreenRect();
  const float scale = content->ScreenScale().y;
  if (c.h <= vr.h || scale == 0) return;
  // The content's bottom sits v of the overflow below the viewport's bottom.
  const float wantY = vr.y - Mathf::Clamp01(v) * (c.h - vr.h);
  Vector2 p = content->anchoredPosition();
  p.y += (wantY - c.y) / scale;
  content->SetAnchoredPosition(p);
  Clamp();
}

void ScrollRect::ScrollBy(float units) {
  if (!content) return;
  Vector2 p = content->anchoredPosition();
  if (vertical) p.y += units;
  else if (horizontal) p.x -= units;
  content->SetAnchoredPosition(p);
  Clamp();
}

float ScrollRect::horizontalNormalizedPosition() {
  if (!content) return 0;
  RectF c = content->ScreenRect(), v = View()->ScreenRect();
  if (c.w <= v.w) return 0;
  return Mathf::Clamp01((v.x - c.x) / (c.w - v.w));
}

}  // namespace pouty
