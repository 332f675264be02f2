// Graphic: the base of every widget that draws (image, text, gradient, the
// colour picker). It draws in its RectTransform's screen rectangle with
// `color`, times the tint a Selectable gives it for its state. A graphic
// with raycastTarget set is a hit target: pointer events stop at it.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/render/render_types.h"

namespace pouty {

class Renderer;
class RectTransform;

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  RectTransform* rectTransform();
  // color times the state tint and the TintGroups above it.
  Color drawColor() const;
  void SetTint(Color tint) { tint_ = tint; }
  Color tint() const { return tint_; }

  virtual void Draw(Renderer& r) = 0;
  virtual bool HitTest(Vector2 screenPoint);

 private:
  Color tint_ = Color::White();
  RectTransform* rect_ = nullptr;
};

// Clips everything below its object to its rectangle, for drawing and for
// hit testing (the viewport of a scroll view).
class RectMask2D : public Component {};

// Components that take the pointer for their whole subtree (a button takes
// the taps on its label, a scroll view the drags on its items) derive from
// this too. Without one on the way up, events reach the hit object itself.
class PointerReceiver {
 public:
  virtual ~PointerReceiver() = default;
  virtual bool receivesPress() const { return true; }
  virtual bool receivesDrag() const { return false; }
};

// A plain receiver for game objects that want taps on a subtree.
class PointerTarget : public Component, public PointerReceiver {};

}  // namespace pouty
