// VerticalLayoutGroup: children in a column, top to bottom (see layout_group.h).
#pragma once

#include "platform/ui/layout_group.h"

namespace pouty {

class VerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool controlChildWidth = false;
  Vector2 ContentSize() override;
  void Arrange() override;
};

}  // namespace pouty
