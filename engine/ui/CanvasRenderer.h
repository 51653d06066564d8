#pragma once
// CanvasRenderer: walks the canvases in drawing order and draws their graphics. The same
// walk serves the event system's raycasts, so what is hit is what is seen.

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Affine2.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Graphic;
class RenderBackend;
class Runtime;

// UiNode: one active object under a canvas, as the walk meets it.
struct UiNode {
  GameObject* object = nullptr;
  Graphic* graphic = nullptr;  // active and enabled, or null
  Affine2 world;               // own space to canvas units
  Rect rect;                   // own rectangle, own space
  float alpha = 1;             // canvas groups above, multiplied
  bool blocksRaycasts = true;  // false under a canvas group that lets touches through
  bool drawGraphic = true;     // false for a mask that hides its own graphic
  std::optional<Rect> clip;    // canvas units, from the masks above
};

class CanvasRenderer {
 public:
  // Draw: draws every canvas into the frame the runtime has begun. The clip rectangle is
  // the canvas (the letter-box bars stay clear) and is removed at the end.
  static void Draw(Runtime& runtime, RenderBackend& renderer);
  // Walk: visits every active object under a canvas in drawing order (parents before
  // children, canvases by sorting order). `enterClip` is told when a mask changes the clip.
  static void Walk(Runtime& runtime, const std::function<void(const UiNode&)>& visit,
                   const std::function<void(const std::optional<Rect>&)>& enterClip = {});
  // Bounds: the axis-aligned bounds on the canvas of a rectangle in some object's space.
  static Rect Bounds(const Affine2& world, const Rect& r);
  // Canvases: the root objects with an active canvas, in drawing order.
  static std::vector<GameObject*> Canvases(Runtime& runtime);
};

}  // namespace engine
