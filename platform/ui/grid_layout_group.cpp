/*
 * Settles the column count first, from the constraint or the available width; both the measured
 * size and the cell positions follow from it, which keeps them in agreement.
 */
#include "platform/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/rect_transform.h"

namespace pouty {

int GridLayoutGroup::Columns(int n) {
  switch (constraint) {
    case Constraint::FixedColumnCount:
      return std::max(1, constraintCount);
    case Constraint::FixedRowCount:
      // Rounds up: 7 children in 3 rows give (7 + 2) / 3 = 3 columns.
      return std::max(1, (n + std::max(1, constraintCount) - 1) / std::max(1, constraintCount));
    case Constraint::Flexible:
      break;
  }
  float inner = RectOf(gameObject())->size().x - padding.left - padding.right;
  // A row has one gap fewer than cells, so one spacing is added before dividing: 320 wide with
  // cells of 100 and spacing 10 gives 330 / 110 = 3. The minimum of 1 keeps callers from dividing
  // by zero.
  return std::max(1, static_cast<int>(std::floor((inner + spacing.x) / (cellSize.x + spacing.x))));
}

Vector2 GridLayoutGroup::ContentSize() {
  int n = static_cast<int>(Children().size());
  int cols = Columns(n);
  int rows = n ? (n + cols - 1) / cols : 0;
  // With fewer children than columns, the empty columns add no width.
  int usedCols = std::min(cols, n);
  return {padding.left + padding.right + static_cast<float>(usedCols) * cellSize.x +
              static_cast<float>(std::max(0, usedCols - 1)) * spacing.x,
          padding.top + padding.bottom + static_cast<float>(rows) * cellSize.y +
              static_cast<float>(std::max(0, rows - 1)) * spacing.y};
}

void GridLayoutGroup::Arrange() {
  auto kids = Children();
  int cols = Columns(static_cast<int>(kids.size()));
  for (size_t i = 0; i < kids.size(); ++i) {
    int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
    // The anchors must meet in one point first, so that sizeDelta is the full cell size when
    // PlaceTopLeft reads it back.
    kids[i]->anchorMin = kids[i]->anchorMax = {0, 1};
    kids[i]->sizeDelta = cellSize;
    PlaceTopLeft(kids[i], padding.left + static_cast<float>(col) * (cellSize.x + spacing.x),
                 padding.top + static_cast<float>(row) * (cellSize.y + spacing.y));
  }
}

}  // namespace pouty
