#pragma once
// ScrollRect: a scroll view. Dragging moves its content inside the viewport; released, the
// content glides on (inertia, which can be switched off) and, when pulled past an end,
// springs back (Elastic) or never goes past it (Clamped). The viewport clips through a
// RectMask2D on the viewport object, which the screen adds.
//
// Normalized positions run from 0 to 1: horizontal 0 shows the left end, vertical 0 the
// bottom and 1 the top. A content no larger than the viewport reads 0 (or 1 when it sits
// past the far edge).

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<Transform> content;
  // The visible area; its own object when unset.
  Ref<Transform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;        // seconds the spring takes, roughly
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept after one second
  // Called with the normalized position whenever the content moves.
  UiEvent<Vector2> onValueChanged;

  Vector2 Velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  // StopMovement: the content stops gliding at once.
  void StopMovement() { velocity_ = {}; }
  bool IsDragging() const { return dragging_; }

  Vector2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 p);
  float HorizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
  float VerticalNormalizedPosition() const { return NormalizedOnAxis(1); }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 0); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 1); }

  // ContentBounds / ViewBounds: both rectangles in the viewport's own space.
  Rect ContentBounds() const;
  Rect ViewBounds() const;

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  Transform& View() const;
  float NormalizedOnAxis(int axis) const;
  void SetNormalizedOnAxis(float value, int axis);
  // Offset: how far the content, moved by `delta`, would have to move back to be inside
  // the view on the scrolling axes.
  Vector2 Offset(Vector2 delta) const;
  void SetContentPosition(Vector2 anchored);
  Vector2 ViewPoint(Vector2 canvasPoint) const;

  Vector2 velocity_;
  Vector2 pointerStart_;
  Vector2 contentStart_;
  Vector2 previousPosition_;
  bool dragging_ = false;
  int dragPointer_ = -1;
};

}  // namespace engine
