// GridLayoutGroup: children in cells of cellSize, row by row from the top left (see layout_group.h).
#pragma once

#include "platform/ui/layout_group.h"

namespace pouty {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  Vector2 cellSize{100, 100};
  Vector2 spacing{0, 0};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;
  int Columns(int childCount);
  Vector2 ContentSize() override;
  void Arrange() override;
};

}  // namespace pouty
