/*
 * Flattens the canvases into one depth-first walk that drawing and hit testing share. Canvases
 * orders the roots, and Walker goes down from each, handing its matrix, rectangle, alpha, touch
 * blocking and clip to the children. Draw plugs two callbacks into that walk: one draws a node's
 * graphic, the other keeps the renderer's clip in step with the masks. Because these values are
 * passed down the recursion, what one branch changes never reaches its siblings.
 */
#include "engine/ui/CanvasRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/RenderBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRoles.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

// Transforms all four corners, because under rotation any of them can be the outermost: a 10 x 10
// square turned by 45 degrees gets bounds about 14.1 wide and high.
Rect CanvasRenderer::Bounds(const Affine2& world, const Rect& r) {
  Vector2 p[4] = {world.Apply({r.x, r.y}), world.Apply({r.x + r.width, r.y}), world.Apply({r.x, r.y + r.height}),
                  world.Apply({r.x + r.width, r.y + r.height})};
  float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
  for (const Vector2& q : p) {
    minX = std::min(minX, q.x);
    maxX = std::max(maxX, q.x);
    minY = std::min(minY, q.y);
    maxY = std::max(maxY, q.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

namespace {

// Rectangles that do not meet give zero size, never a negative one: spans 0 to 10 and 20 to 30
// give x 20, width 0.
Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Not symmetric: an empty `a` (a clip with no area) overlaps nothing, while a `b` of zero size
// strictly inside `a` still counts. Rectangles that merely share an edge do not overlap.
bool Overlaps(const Rect& a, const Rect& b) {
  return a.width > 0 && a.height > 0 && b.x < a.x + a.width && a.x < b.x + b.width && b.y < a.y + a.height &&
         a.y < b.y + b.height;
}

// Holds references to the callbacks, so it must not outlive the call that supplied them.
struct Walker {
  const std::function<void(const UiNode&)>& visit;
  const std::function<void(const std::optional<Rect>&)>& enterClip;

  void Visit(GameObject& object, const Affine2& parentWorld, const Rect& parentRect, float alpha, bool blocks,
             const std::optional<Rect>& clip) {
    // The object's own flag is enough: an inactive parent ends the walk here before its children
    // are reached.
    if (!object.IsActiveSelf()) return;
    const Transform& t = object.GetTransform();
    UiNode node;
    node.object = &object;
    node.rect = t.GetRectIn(parentRect);
    node.world = parentWorld * t.LocalMatrixIn(parentRect);
    bool masks = false;
    for (const auto& c : object.Components()) {
      Component* component = c.get();
      unsigned roles = ComponentRoles::Of(*component);
      if (roles == ComponentRoles::kNone || !component->IsEnabled()) continue;
      if ((roles & ComponentRoles::kGraphic) != 0) {
        // With several enabled graphics on one object, the first in component order is the one
        // used.
        if (node.graphic == nullptr) node.graphic = static_cast<Graphic*>(component);
      } else if ((roles & ComponentRoles::kCanvasGroup) != 0) {
        auto* group = static_cast<CanvasGroup*>(component);
        // `alpha` and `blocks` are this call's own copies, so a group affects its own object and
        // everything below it: 0.5 inside 0.5 gives 0.25.
        alpha *= group->alpha;
        blocks = blocks && group->blocksRaycasts;
      } else if ((roles & ComponentRoles::kRectMask) != 0) {
        masks = true;
      } else if ((roles & ComponentRoles::kMask) != 0) {
        masks = true;
        node.drawGraphic = node.drawGraphic && static_cast<Mask*>(component)->showMaskGraphic;
      }
    }
    node.alpha = alpha;
    node.blocksRaycasts = blocks;
    // The node gets the clip from above, without its own mask; that one applies only to the
    // children.
    node.clip = clip;
    visit(node);
    std::optional<Rect> childClip = clip;
    if (masks) {
      Rect bounds = CanvasRenderer::Bounds(node.world, node.rect);
      // Nested masks can only shrink the visible area, never widen it.
      childClip = clip ? Intersect(*clip, bounds) : bounds;
      if (enterClip) enterClip(childClip);
    }
    for (const auto& child : object.Children()) Visit(*child, node.world, node.rect, alpha, blocks, childClip);
    // Puts the outer clip back once the subtree is done; without this the next sibling would be
    // cut by this mask.
    if (masks && enterClip) enterClip(clip);
  }
};

}  // namespace

std::vector<GameObject*> CanvasRenderer::Canvases(Runtime& runtime) {
  std::vector<std::pair<int, GameObject*>> found;
  // The active scene is collected first and the sort is stable, so at equal sorting order the
  // persistent scene's canvases are drawn on top.
  for (Scene* scene : {&runtime.ActiveScene(), &runtime.PersistentScene()}) {
    for (const auto& root : scene->Roots()) {
      if (!root->IsActiveSelf()) continue;
      if (auto* canvas = root->GetComponent<Canvas>(); canvas != nullptr && canvas->IsEnabled())
        found.emplace_back(canvas->SortingOrder(), root.get());
    }
  }
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<GameObject*> canvases;
  for (auto& [order, object] : found) canvases.push_back(object);
  return canvases;
}

void CanvasRenderer::Walk(Runtime& runtime, const std::function<void(const UiNode&)>& visit,
                          const std::function<void(const std::optional<Rect>&)>& enterClip) {
  Walker walker{visit, enterClip};
  const Rect canvasRect{0, 0, Transform::kCanvasWidth, Transform::kCanvasHeight};
  for (GameObject* canvas : Canvases(runtime)) walker.Visit(*canvas, Affine2{}, canvasRect, 1.0f, true, canvasRect);
}

void CanvasRenderer::Draw(Runtime& runtime, RenderBackend& renderer) {
  Runtime::CanvasMapping mapping = runtime.Mapping();
  // Canvas y runs up and pixel y runs down, so the pixel top comes from the canvas edge y +
  // height. Rounding outward keeps partly covered pixels: 10.4 to 20.2 becomes 10 to 21, width 11.
  auto toPixels = [&](const std::optional<Rect>& clip) -> std::optional<RectInt> {
    if (!clip) return std::nullopt;
    Vector2 topLeft = mapping.ToPixels({clip->x, clip->y + clip->height});
    Vector2 bottomRight = mapping.ToPixels({clip->x + clip->width, clip->y});
    int x0 = static_cast<int>(std::floor(topLeft.x)), y0 = static_cast<int>(std::floor(topLeft.y));
    int x1 = static_cast<int>(std::ceil(bottomRight.x)), y1 = static_cast<int>(std::ceil(bottomRight.y));
    return RectInt{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  };
  const Rect canvasRect{0, 0, Transform::kCanvasWidth, Transform::kCanvasHeight};
  // Set before the walk, because the walk reports a clip only when it enters or leaves a mask.
  renderer.SetClipRect(toPixels(canvasRect));
  Walk(
      runtime,
      [&](const UiNode& node) {
        // Returning skips only this graphic. The walk still goes on to the children, which may lie
        // outside their parent's rectangle.
        if (node.graphic == nullptr || !node.drawGraphic || node.alpha <= 0) return;
        // Culled: nothing of it would land inside the canvas and the masks above.
        if (node.clip && !Overlaps(*node.clip, CanvasRenderer::Bounds(node.world, node.rect))) return;
        DrawContext context{renderer, mapping, node.world, node.rect, node.alpha};
        node.graphic->Draw(context);
      },
      [&](const std::optional<Rect>& clip) { renderer.SetClipRect(toPixels(clip)); });
  renderer.SetClipRect(std::nullopt);
}

}  // namespace engine
