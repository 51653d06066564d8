#pragma once
// GridLayoutGroup: children in cells of one size, filled row by row from the top-left.
// The number of columns comes from the width (Flexible) or is fixed, or the number of
// rows is fixed.

#include <utility>

#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  Vector2 cellSize{100, 100};
  Vector2 spacing;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  Vector2 Preferred() const override;
  void Arrange() override;
  // GridShape: columns and rows for `count` children in the current width.
  std::pair<int, int> GridShape(int count) const;
};

}  // namespace engine
