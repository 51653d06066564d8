/*
 * Lays children out in a line, with one code path for rows and columns: the main axis runs along
 * the line and the cross axis across it. Preferred and Arrange both size children through
 * ChildSize, so measuring and placing agree before any expansion. Arrange then either grows the
 * children into the leftover space or shifts the whole line by the alignment.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {
namespace {
// Returns a reference, so it serves for writing too; passing !vertical picks the cross axis.
float& Along(Vector2& v, bool vertical) { return vertical ? v.y : v.x; }
}  // namespace

Vector2 HorizontalOrVerticalLayoutGroup::ChildSize(const Transform& child) const {
  Rect r = child.GetRect();
  Vector2 size{r.width, r.height};
  if (childControlWidth || childControlHeight) {
    Vector2 preferred = PreferredSizeOf(child);
    if (childControlWidth) size.x = preferred.x;
    if (childControlHeight) size.y = preferred.y;
  }
  return size;
}

Vector2 HorizontalOrVerticalLayoutGroup::Preferred() const {
  std::vector<Transform*> children = LayoutChildren();
  float main = 0, cross = 0;
  for (Transform* child : children) {
    Vector2 size = ChildSize(*child);
    main += Along(size, vertical_);
    cross = std::max(cross, Along(size, !vertical_));
  }
  // The check matters because size() is unsigned: zero minus one would wrap to a huge gap count.
  if (children.size() > 1) main += spacing * static_cast<float>(children.size() - 1);
  Vector2 result;
  Along(result, vertical_) = main;
  Along(result, !vertical_) = cross;
  result.x += padding.left + padding.right;
  result.y += padding.top + padding.bottom;
  return result;
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
  std::vector<Transform*> children = LayoutChildren();
  if (children.empty()) return;
  // Reverses the local list only, so positions change but the children's own order does not.
  if (reverseArrangement) std::reverse(children.begin(), children.end());
  Rect r = GetTransform().GetRect();
  const float innerW = r.width - padding.left - padding.right;
  const float innerH = r.height - padding.top - padding.bottom;
  const float innerMain = vertical_ ? innerH : innerW;
  const float innerCross = vertical_ ? innerW : innerH;
  const bool controlMain = vertical_ ? childControlHeight : childControlWidth;
  const bool controlCross = vertical_ ? childControlWidth : childControlHeight;
  const bool expandMain = vertical_ ? childForceExpandHeight : childForceExpandWidth;
  const bool expandCross = vertical_ ? childForceExpandWidth : childForceExpandHeight;

  std::vector<Vector2> sizes;
  float total = spacing * static_cast<float>(children.size() - 1);
  for (Transform* child : children) {
    sizes.push_back(ChildSize(*child));
    total += Along(sizes.back(), vertical_);
  }
  float start = 0;
  float leftover = innerMain - total;
  // With 300 inside and three children of 80 spaced by 10, the total is 260 and 40 is left.
  // Expanding adds 13.3 to each; otherwise a fraction of 0.5 starts the line at 20. When the
  // children don't fit, start stays 0 and they run past the end.
  if (controlMain && expandMain && leftover > 0) {
    float share = leftover / static_cast<float>(children.size());
    for (Vector2& s : sizes) Along(s, vertical_) += share;
  } else if (leftover > 0) {
    float fraction = vertical_ ? AnchorFractionY(childAlignment) : AnchorFractionX(childAlignment);
    start = leftover * fraction;
  }
  const float crossFraction = vertical_ ? AnchorFractionX(childAlignment) : AnchorFractionY(childAlignment);
  float position = start;
  for (std::size_t i = 0; i < children.size(); ++i) {
    Vector2& size = sizes[i];
    if (controlCross && expandCross) Along(size, !vertical_) = innerCross;
    // Zero for a child stretched to the inner size. A child larger than the inner size gets a
    // negative offset: 120 in 100 at fraction 0.5 starts at -10 and overhangs both sides equally.
    float crossPosition = (innerCross - Along(size, !vertical_)) * crossFraction;
    if (vertical_)
      PlaceChild(*children[i], padding.left + crossPosition, padding.top + position, size.x, size.y);
    else
      PlaceChild(*children[i], padding.left + position, padding.top + crossPosition, size.x, size.y);
    position += Along(size, vertical_) + spacing;
  }
}

}  // namespace engine
