/*
 * Lists the visible graphics that stick out of the direct child of a container they sit under.
 * Both are compared as upright boxes around their world corners, and an empty result means that
 * everything fits.
 */
#include "engine/testing/CellFit.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

struct Box {
  // Starts inside out, so the first corner sets all four sides.
  float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
};

// A rotated rectangle gets the larger upright box around it: a 100 x 100 square turned by 45
// degrees measures about 141 x 141.
Box BoundsOf(const Transform& t) {
  Box box;
  for (Vector2 c : t.WorldCorners()) {
    box.left = std::min(box.left, c.x), box.right = std::max(box.right, c.x);
    box.bottom = std::min(box.bottom, c.y), box.top = std::max(box.top, c.y);
  }
  return box;
}

}  // namespace

std::vector<std::string> GraphicsOutsideTheirCells(const GameObject& container, float tolerance) {
  std::vector<std::string> out;
  for (int i = 0; i < container.ChildCount(); ++i) {
    const GameObject* cell = container.GetChild(i);
    if (cell == nullptr || !cell->IsActiveInHierarchy() || cell->IsDestroying()) continue;
    const Box limit = BoundsOf(cell->GetTransform());
    for (const Graphic* graphic : cell->GetComponentsInChildren<Graphic>()) {
      // Graphics whose final alpha is zero draw nothing visible and may reach anywhere.
      if (!graphic->IsEnabled() || (graphic->GetColor() * graphic->TransitionTint()).a <= 0) continue;
      const Box box = BoundsOf(graphic->GetTransform());
      if (box.left >= limit.left - tolerance && box.right <= limit.right + tolerance &&
          box.bottom >= limit.bottom - tolerance && box.top <= limit.top + tolerance)
        continue;
      // Longer messages are cut to fit. The sizes can be equal when a picture is merely shifted.
      char line[256];
      std::snprintf(line, sizeof line, "%s: %.0f x %.0f leaves its cell of %.0f x %.0f",
                    graphic->GetGameObject().Path().c_str(), box.right - box.left, box.top - box.bottom,
                    limit.right - limit.left, limit.top - limit.bottom);
      out.emplace_back(line);
    }
  }
  return out;
}

}  // namespace engine
