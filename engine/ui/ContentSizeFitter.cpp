#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/Transform.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

void ContentSizeFitter::Fit() {
  if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained) return;
  Transform& t = GetTransform();
  Vector2 preferred = PreferredSizeOf(t);
  Rect parent = t.ParentRect();
  Vector2 sizeDelta = t.SizeDelta();
  // Size = the anchors' span of the parent plus the size delta, so the delta takes the rest.
  if (horizontalFit == FitMode::PreferredSize)
    sizeDelta.x = preferred.x - parent.width * (t.AnchorMax().x - t.AnchorMin().x);
  if (verticalFit == FitMode::PreferredSize)
    sizeDelta.y = preferred.y - parent.height * (t.AnchorMax().y - t.AnchorMin().y);
  t.SetSizeDelta(sizeDelta);
}

}  // namespace engine
