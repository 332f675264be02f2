/*
 * Computes where widgets sit on screen by walking up the parent chain on each query; no frame is
 * cached. ComputeFrame asks the parent for its frame, lets Sync settle the position inside the
 * parent's rectangle, then combines position, scale, rotation and size. The walk ends at a canvas,
 * or at an object whose parent has no RectTransform, which is placed against the whole screen. The
 * setters change anchors, pivot and size first and finish in SetAnchoredPosition, because the
 * stored position only has meaning relative to those.
 */
#include "platform/ui/rect_transform.h"

#include "platform/engine/game_object.h"
#include "platform/engine/screen.h"
#include "platform/ui/canvas.h"

#include <cmath>

namespace pouty {
namespace {

Vector2 Rotate(Vector2 v, float degrees) {
  if (degrees == 0) return v;
  const float a = degrees * 3.14159265358979f / 180.f;
  const float c = std::cos(a), s = std::sin(a);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

RectTransform* RectOf(GameObject* o) {
  if (!o) return nullptr;
  if (auto* r = o->GetComponent<RectTransform>()) return r;
  return o->AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
  if (gameObject()->GetComponent<Canvas>()) return nullptr;
  GameObject* p = gameObject()->parent();
  return p ? p->GetComponent<RectTransform>() : nullptr;
}

// Reading a frame also writes: a canvas gets its sizeDelta overwritten, and every other widget on
// the way up has its localPosition refreshed. With a 1920x1080 screen and a canvas scale of 2, the
// canvas becomes 960x540 units with its pivot at pixel (960, 540).
RectTransform::Frame RectTransform::ComputeFrame() {
  RectTransform* parent = parentRect();
  Frame pf;
  if (auto* canvas = gameObject()->GetComponent<Canvas>(); canvas || !parent) {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    float s = canvas ? canvas->scaleFactor() : 1.f;
    if (canvas) {
      // A canvas covers the screen whatever its own numbers say.
      sizeDelta = {w / s, h / s};
      Frame f{{w / 2, h / 2}, {s, s}, {-w / s / 2, -h / s / 2, w / s, h / s}};
      return f;
    }
    pf = {{w / 2, h / 2}, {1, 1}, {-w / 2, -h / 2, w, h}};
  } else {
    pf = parent->ComputeFrame();
  }
  // This has to run before localPosition is read, or a resized parent would leave the widget at
  // its old place.
  Sync(pf.local);
  Vector3 lp = transform().localPosition;
  Vector3 ls = transform().localScale;
  Frame f;
  // The position is in the parent's units and axes, so it takes the parent's scale and rotation,
  // not the widget's own.
  const Vector2 offset = Rotate({pf.scale.x * lp.x, pf.scale.y * lp.y}, pf.rotation);
  f.origin = {pf.origin.x + offset.x, pf.origin.y + offset.y};
  f.scale = {pf.scale.x * ls.x, pf.scale.y * ls.y};
  f.rotation = pf.rotation + transform().localRotation;
  // Anchors that coincide give a size of just sizeDelta. Anchors 0 and 1 in a parent 800 wide with
  // sizeDelta.x -20 give 780.
  float w = sizeDelta.x + (anchorMax.x - anchorMin.x) * pf.local.w;
  float h = sizeDelta.y + (anchorMax.y - anchorMin.y) * pf.local.h;
  f.local = {-pivot.x * w, -pivot.y * h, w, h};
  return f;
}

// With anchors 0 and 1 and pivot 0.25, the reference is a quarter of the way across: -50 in a
// parent that runs from -100 to 100.
Vector2 RectTransform::AnchorReference(const RectF& p) const {
  // The point of the anchor area that the pivot is measured from.
  float ax = anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x;
  float ay = anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y;
  return {p.x + p.w * ax, p.y + p.h * ay};
}

void RectTransform::Sync(const RectF& parentLocal) {
  Vector2 ref = AnchorReference(parentLocal);
  Vector3& lp = transform().localPosition;
  // Before the first write there is nothing to compare with, so localPosition is overwritten.
  // Later, a value that differs from the last one written here counts as a move and wins over
  // anchored_.
  if (wrote_ && (lp.x != written_.x || lp.y != written_.y)) {
    anchored_ = {lp.x - ref.x, lp.y - ref.y};  // somebody moved it by hand
  }
  lp.x = ref.x + anchored_.x;
  lp.y = ref.y + anchored_.y;
  written_ = lp;
  wrote_ = true;
}

RectF RectTransform::ParentLocal() {
  RectTransform* p = parentRect();
  if (p) return p->ComputeFrame().local;
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  return {-w / 2, -h / 2, w, h};
}

Vector2 RectTransform::anchoredPosition() {
  if (!gameObject()->GetComponent<Canvas>()) Sync(ParentLocal());
  return anchored_;
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
  RectF parent = ParentLocal();
  Sync(parent);
  anchored_ = p;
  // With wrote_ cleared, Sync skips its moved-by-hand check and derives localPosition from the new
  // value.
  wrote_ = false;
  Sync(parent);
}

RectF RectTransform::rect() { return ComputeFrame().local; }

// A widget 100 wide with centred anchors and pivot and anchored x 10 gives offsetMin.x 10 - 50 =
// -40 and offsetMax.x 10 + 50 = 60.
Vector2 RectTransform::offsetMin() {
  RectF r = rect();
  RectF p = ParentLocal();
  Vector2 a = anchoredPosition();
  Vector2 ref = AnchorReference(p);
  // Bottom-left corner in the parent, minus the anchorMin point.
  return {ref.x + a.x + r.x - (p.x + p.w * anchorMin.x), ref.y + a.y + r.y - (p.y + p.h * anchorMin.y)};
}

Vector2 RectTransform::offsetMax() {
  RectF r = rect();
  RectF p = ParentLocal();
  Vector2 a = anchoredPosition();
  Vector2 ref = AnchorReference(p);
  return {ref.x + a.x + r.xMax() - (p.x + p.w * anchorMax.x), ref.y + a.y + r.yMax() - (p.y + p.h * anchorMax.y)};
}

// The inverse of offsetMin and offsetMax for the current anchors and pivot, so set those first.
// Offsets -40 and 60 on centred anchors give width 100, and a centred pivot lands at -40 + 50 =
// 10.
void RectTransform::SetOffsets(Vector2 mn, Vector2 mx) {
  // Corners relative to the anchor area decide size and pivot position.
  sizeDelta = {mx.x - mn.x, mx.y - mn.y};
  RectF p = ParentLocal();
  float aw = (anchorMax.x - anchorMin.x) * p.w, ah = (anchorMax.y - anchorMin.y) * p.h;
  float w = sizeDelta.x + aw, h = sizeDelta.y + ah;
  Vector2 bl{p.x + p.w * anchorMin.x + mn.x, p.y + p.h * anchorMin.y + mn.y};
  Vector2 pivotAt{bl.x + pivot.x * w, bl.y + pivot.y * h};
  Vector2 ref = AnchorReference(p);
  SetAnchoredPosition({pivotAt.x - ref.x, pivotAt.y - ref.y});
}

void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
  SetAnchoredPosition({0, 0});
}

void RectTransform::Place(Vector2 anchor, Vector2 position, Vector2 sz, Vector2 pivotAt) {
  anchorMin = anchorMax = anchor;
  pivot = pivotAt;
  sizeDelta = sz;
  SetAnchoredPosition(position);
}

// Rotation is left out: a turned widget reports the rectangle it would have unturned about the
// same pivot.
RectF RectTransform::ScreenRect() {
  Frame f = ComputeFrame();
  return {f.origin.x + f.local.x * f.scale.x, f.origin.y + f.local.y * f.scale.y, f.local.w * f.scale.x,
          f.local.h * f.scale.y};
}

Vector2 RectTransform::ScreenScale() { return ComputeFrame().scale; }

Vector2 RectTransform::LocalToScreen(Vector2 local) {
  Frame f = ComputeFrame();
  const Vector2 d = Rotate({local.x * f.scale.x, local.y * f.scale.y}, f.rotation);
  return {f.origin.x + d.x, f.origin.y + d.y};
}

Vector2 RectTransform::ScreenToLocal(Vector2 s) {
  Frame f = ComputeFrame();
  // Undoes LocalToScreen in reverse order: turn back first, then divide by the scale. A zero scale
  // divides by 1 instead.
  const Vector2 d = Rotate({s.x - f.origin.x, s.y - f.origin.y}, -f.rotation);
  return {d.x / (f.scale.x != 0 ? f.scale.x : 1), d.y / (f.scale.y != 0 ? f.scale.y : 1)};
}

}  // namespace pouty
