/*
 * Gives layout groups their shared helpers: choosing the children that take part, placing one, and
 * measuring an object's preferred size.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

std::vector<Transform*> LayoutGroup::LayoutChildren() const {
  std::vector<Transform*> children;
  for (const auto& child : GetGameObject().Children()) {
    if (!child->IsActiveSelf() || child->IsDestroying()) continue;
    // A disabled LayoutElement has no say, so its child still takes part.
    if (auto* e = child->GetComponent<LayoutElement>(); e != nullptr && e->IsEnabled() && e->ignoreLayout) continue;
    children.push_back(&child->GetTransform());
  }
  return children;
}

void LayoutGroup::PlaceChild(Transform& child, float x, float yFromTop, float width, float height) {
  child.SetAnchors({0, 1}, {0, 1});
  child.SetSizeDelta({width, height});
  Vector2 pivot = child.Pivot();
  // Anchored positions locate the pivot and y runs up. A 100 by 40 child with a centred pivot,
  // placed at (10, 20), gets (60, -40).
  child.SetAnchoredPosition({x + width * pivot.x, -(yFromTop + height * (1 - pivot.y))});
}

Vector2 PreferredSizeOf(const Transform& object) {
  Rect r = object.GetRect();
  Vector2 size{r.width, r.height};
  const GameObject& go = object.GetGameObject();
  // Negative means no wish on that axis, so the rectangle's own size stays.
  Vector2 wish{-1, -1};
  if (auto* group = go.GetComponent<LayoutGroup>(); group != nullptr && group->IsEnabled()) {
    wish = group->Preferred();
  } else {
    for (Graphic* g : go.GetComponents<Graphic>())
      if (g->IsEnabled()) {
        wish = g->PreferredSize();
        break;
      }
  }
  // Comes last to override the group or graphic, one axis at a time.
  if (auto* e = go.GetComponent<LayoutElement>(); e != nullptr && e->IsEnabled()) {
    if (e->preferredWidth >= 0) wish.x = e->preferredWidth;
    if (e->preferredHeight >= 0) wish.y = e->preferredHeight;
  }
  if (wish.x >= 0) size.x = wish.x;
  if (wish.y >= 0) size.y = wish.y;
  return size;
}

}  // namespace engine
