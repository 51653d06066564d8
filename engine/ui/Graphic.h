#pragma once
// Graphic: a component that draws inside its object's rectangle and can take pointer
// hits. Image, RawImage and Text derive from it. The canvas uses the first enabled
// graphic of an object.

#include <array>
#include <optional>

#include "engine/core/Affine2.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"

namespace engine {

class RenderBackend;

// DrawContext: what a graphic needs to draw itself this frame.
struct DrawContext {
  RenderBackend& renderer;
  Runtime::CanvasMapping mapping;
  Affine2 world;    // the object's space to canvas units
  Rect rect;        // the object's rectangle in its own space
  float alpha = 1;  // product of the canvas groups above
  Vector2 ToPixels(Vector2 local) const { return mapping.ToPixels(world.Apply(local)); }
  // QuadPixels: top-left, top-right, bottom-right, bottom-left of a local rectangle, in
  // output pixels (y down).
  std::array<Vector2, 4> QuadPixels(const Rect& r) const {
    return {ToPixels({r.x, r.y + r.height}), ToPixels({r.x + r.width, r.y + r.height}), ToPixels({r.x + r.width, r.y}),
            ToPixels({r.x, r.y})};
  }
};

class Graphic : public Component {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  // SetAlpha: the colour's alpha only.
  void SetAlpha(float alpha) { color_.a = alpha; }

  // The tint a selectable's colour transition lays over the colour. Kept apart from the
  // colour so that a screen setting the colour and a button being pressed never undo each
  // other.
  Color TransitionTint() const { return transitionTint_; }
  void SetTransitionTint(Color tint) { transitionTint_ = tint; }

  // Raycast targets take pointer hits; others are drawn but let touches through.
  bool IsRaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }

  // Draw: called by the canvas in child order. Drawing nothing is fine.
  virtual void Draw(const DrawContext& context) = 0;
  // HitTest: whether a point of the object's own space hits the graphic.
  virtual bool HitTest(Vector2 local, const Rect& rect) const { return rect.Contains(local); }

  // Preferred size for layout in units; a negative axis means "no opinion" (the
  // rectangle's size is used).
  virtual Vector2 PreferredSize() const { return {-1, -1}; }

 protected:
  // DrawColor: the colour with the transition tint and the canvas groups' alpha.
  Color DrawColor(float groupAlpha) const {
    Color c = color_ * transitionTint_;
    c.a *= groupAlpha;
    return c;
  }
  // DrawSolid: a plain quad of the rectangle.
  void DrawSolid(const DrawContext& context, const Rect& r, Color c) const;

 private:
  Color color_;
  Color transitionTint_;
  bool raycastTarget_ = true;
};

}  // namespace engine
