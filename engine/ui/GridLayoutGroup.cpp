/*
 * Measures and places children in equal cells. Preferred and Arrange both take their columns and
 * rows from GridShape, so the counting rules live in one place. A flexible grid reads its current
 * width there, so its preferred height is only right once that width is set.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {
namespace {
float Span(int cells, float cell, float gap) { return cells <= 0 ? 0 : static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * gap; }
// Rounds up for positive values; callers keep b at one or more.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }
}  // namespace

std::pair<int, int> GridLayoutGroup::GridShape(int count) const {
  if (count <= 0) return {0, 0};
  int columns = 1;
  switch (constraint) {
    case Constraint::FixedColumnCount:
      columns = std::max(1, constraintCount);
      break;
    case Constraint::FixedRowCount: {
      int columnsNeeded = CeilDiv(count, std::max(1, constraintCount));
      // Rows are counted again from the columns, as cells fill row by row. Five children with four
      // rows wanted need two columns, which then fill only three rows.
      return {columnsNeeded, CeilDiv(count, columnsNeeded)};
    }
    case Constraint::Flexible: {
      float width = GetTransform().GetRect().width - padding.left - padding.right;
      float step = cellSize.x + spacing.x;
      // The last cell has no gap after it, so one spacing is added before dividing. Width 320 with
      // cells of 100 and gaps of 10 gives 330 / 110, three columns; the 0.001 keeps rounding from
      // losing the third.
      columns = step > 0 ? static_cast<int>(std::floor((width + spacing.x + 0.001f) / step)) : 1;
      columns = std::max(1, columns);
      break;
    }
  }
  columns = std::min(columns, count);
  return {columns, CeilDiv(count, columns)};
}

Vector2 GridLayoutGroup::Preferred() const {
  int count = static_cast<int>(LayoutChildren().size());
  auto [columns, rows] = GridShape(count);
  if (constraint == Constraint::Flexible && count > 0) {
    // A flexible grid has no width of its own: prefer a square block.
    int square = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    return {padding.left + padding.right + Span(square, cellSize.x, spacing.x),
            padding.top + padding.bottom + Span(rows, cellSize.y, spacing.y)};
  }
  return {padding.left + padding.right + Span(columns, cellSize.x, spacing.x),
          padding.top + padding.bottom + Span(rows, cellSize.y, spacing.y)};
}

void GridLayoutGroup::Arrange() {
  std::vector<Transform*> children = LayoutChildren();
  int count = static_cast<int>(children.size());
  if (count == 0) return;
  auto [columns, rows] = GridShape(count);
  Rect r = GetTransform().GetRect();
  float innerW = r.width - padding.left - padding.right, innerH = r.height - padding.top - padding.bottom;
  // Free space is held at zero or more, so a block too big for the group starts at the padding and
  // runs over the far side, whatever the alignment.
  float x0 = padding.left + std::max(0.0f, innerW - Span(columns, cellSize.x, spacing.x)) * AnchorFractionX(childAlignment);
  float y0 = padding.top + std::max(0.0f, innerH - Span(rows, cellSize.y, spacing.y)) * AnchorFractionY(childAlignment);
  for (int i = 0; i < count; ++i) {
    int column = i % columns, row = i / columns;
    PlaceChild(*children[static_cast<std::size_t>(i)], x0 + static_cast<float>(column) * (cellSize.x + spacing.x),
               y0 + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
  }
}

}  // namespace engine
