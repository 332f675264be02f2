// RectTransform: where a widget sits inside its parent widget.
//
// Anchors (anchorMin/anchorMax, 0..1 of the parent's rectangle) mark a
// reference area in the parent; the widget's size is that area plus
// `sizeDelta`, and its pivot (0..1 of its own size) sits at the anchors'
// reference point plus `anchoredPosition`. Offsets are the same thing said
// as the distances of its corners from the anchors. Units are canvas units
// (pixels at the canvas scaler's reference resolution).
//
// The position is kept as anchoredPosition, so an anchored widget follows its
// parent when the window changes shape. The object's transform.localPosition
// is derived from it (relative to the parent's pivot); code that writes
// localPosition directly still moves the widget: the write is noticed and
// turned back into an anchored position at the next look.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/render/render_types.h"

namespace pouty {

class RectTransform : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 sizeDelta{100, 100};

  Vector2 anchoredPosition();
  void SetAnchoredPosition(Vector2 p);
  // Corner distances from the anchors: offsetMin for the bottom-left corner,
  // offsetMax for the top-right one.
  Vector2 offsetMin();
  Vector2 offsetMax();
  void SetOffsets(Vector2 min, Vector2 max);
  // Anchors at the parent's corners, no offsets: fill the parent.
  void Stretch();
  void SetAnchors(Vector2 min, Vector2 max) { anchorMin = min; anchorMax = max; }
  // Anchors (and pivot) at one point of the parent, with a fixed size.
  void Place(Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivotAt = {0.5f, 0.5f});

  // Own rectangle in own units, relative to the pivot.
  RectF rect();
  Vector2 size() { RectF r = rect(); return {r.w, r.h}; }
  // Where it is on screen: pixels, origin bottom left.
  RectF ScreenRect();
  // Screen pixels per own unit (canvas scale times the scales on the way).
  Vector2 ScreenScale();
  // Degrees counter-clockwise this widget is turned on screen (its own
  // rotation and every parent widget's).
  float ScreenRotation() { return ComputeFrame().rotation; }
  // Where a point of the own rectangle (own units relative to the pivot)
  // lands on screen, rotations included.
  Vector2 LocalToScreen(Vector2 local);
  // Converts a screen point into own units relative to the pivot.
  Vector2 ScreenToLocal(Vector2 screen);

  // The parent widget, or nullptr at a canvas (or outside any).
  RectTransform* parentRect() const;

  // Screen frame: where the pivot is and how big a unit is. Rotations nest:
  // a widget turns about its pivot, carrying its children with it (an arm
  // turns at the shoulder, the forearm with it, then at the elbow), so
  // `rotation` is the sum of the local rotations on the way up and a child's
  // position is turned by its parent's. Scale stays along the screen axes.
  struct Frame {
    Vector2 origin;  // screen position of the pivot
    Vector2 scale;   // pixels per unit
    RectF local;     // own rectangle relative to the pivot, before rotation
    float rotation = 0;  // degrees counter-clockwise about the pivot
  };
  Frame ComputeFrame();

 private:
  // Brings anchoredPosition and transform.localPosition into agreement.
  void Sync(const RectF& parentLocal);
  Vector2 AnchorReference(const RectF& parentLocal) const;
  RectF ParentLocal();

  Vector2 anchored_{};
  Vector3 written_{};
  bool wrote_ = false;
};

// The RectTransform of an object, added when missing.
RectTransform* RectOf(class GameObject* o);

}  // namespace pouty
