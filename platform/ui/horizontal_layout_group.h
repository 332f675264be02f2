// HorizontalLayoutGroup: children in a row, left to right (see layout_group.h).
#pragma once

#include "platform/ui/layout_group.h"

namespace pouty {

class HorizontalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool controlChildHeight = false;
  Vector2 ContentSize() override;
  void Arrange() override;
};

}  // namespace pouty
