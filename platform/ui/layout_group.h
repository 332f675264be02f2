// Layout groups: place the active children of their object in a row
// (HorizontalLayoutGroup), a column (VerticalLayoutGroup) or a grid
// (GridLayoutGroup), inside `padding`, `spacing` apart, from the top left.
// Row and column groups can stretch children across (controlChildWidth /
// controlChildHeight); `fitContent` resizes the group's own rectangle to
// what its children need, which is what a scroll view's content wants.
// The UI pass runs them: fitting children first, then placing from the top.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace pouty {

class RectTransform;

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
 public:
  Padding padding;
  bool fitContent = false;
  // Size the children need (padding included), in own units.
  virtual Vector2 ContentSize() = 0;
  virtual void Arrange() = 0;
  void Fit();

 protected:
  std::vector<RectTransform*> Children();
  // Puts a child's top-left corner at (x, -y) from the group's top left.
  static void PlaceTopLeft(RectTransform* child, float x, float y);
};

}  // namespace pouty
