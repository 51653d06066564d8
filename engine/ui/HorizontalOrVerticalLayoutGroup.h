#pragma once
// HorizontalOrVerticalLayoutGroup: children in a row (left to right) or a column (top to
// bottom), `spacing` apart. A group that controls its children's size gives each its
// preferred size, and with force-expand shares out the space left over.

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false;  // false: children keep their own size
  bool childControlHeight = false;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;
  bool reverseArrangement = false;

  Vector2 Preferred() const override;
  void Arrange() override;
  bool IsVertical() const { return vertical_; }

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  // The size a child takes along each axis before any expansion.
  Vector2 ChildSize(const Transform& child) const;

  bool vertical_;
};

}  // namespace engine
