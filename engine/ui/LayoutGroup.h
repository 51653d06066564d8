#pragma once
// LayoutGroup: the base of components that place their children (HorizontalLayoutGroup,
// VerticalLayoutGroup, GridLayoutGroup): padding, where the children sit when they do not
// fill the rectangle, and the size that would hold them all. Placed children get anchors
// at the parent's top-left corner. The runtime lays out every active group each frame
// (LayoutRebuilder); a screen that reads sizes at once calls
// LayoutRebuilder::ForceRebuildLayoutImmediate.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Transform;

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
 public:
  Padding padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Preferred: the size that holds every child (padding included), in units.
  virtual Vector2 Preferred() const = 0;
  // Arrange: places (and, when the group controls them, sizes) the children.
  virtual void Arrange() = 0;

  // LayoutChildren: the children that take part: active, not ignoring layout.
  std::vector<Transform*> LayoutChildren() const;

 protected:
  // PlaceChild: puts a child's rectangle at (x, y) from the top-left inside this object's
  // rectangle, with the given size.
  static void PlaceChild(Transform& child, float x, float yFromTop, float width, float height);
};

// PreferredSizeOf: an object's preferred size: its LayoutElement's wishes, else its
// layout group's, else its graphic's (a text's lines, a sprite's native size), else its
// rectangle's size; decided per axis.
Vector2 PreferredSizeOf(const Transform& object);

}  // namespace engine
