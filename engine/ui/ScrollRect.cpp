/*
 * Scrolls a content rectangle behind a viewport by dragging, gliding, springing back or setting a
 * normalized position. Distances are measured in the viewport's space and converted to the
 * content's parent space just before SetContentPosition, which drops movement on a locked axis. A
 * drag records its start in OnBeginDrag and OnDrag positions the content from it, while LateUpdate
 * samples the speed. After release LateUpdate uses that velocity_ to move the content, and it also
 * reports position changes to listeners.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Redraw.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
void Set(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

// How far a pull of `overStretch` past the end shows: less and less the further it goes.
float RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0) return 0;
  float sign = overStretch < 0 ? -1.0f : 1.0f;
  // Approaches viewSize without reaching it: in a view of 100, a pull of 50 shows as about 21.6.
  return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// A critically damped spring from `current` towards `target`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // True when the step went past the target; stopping there prevents swinging around it.
  if ((target - current > 0) == (output > target)) {
    output = target;
    velocity = 0;
  }
  return output;
}

Rect Bounds(const std::array<Vector2, 4>& p) {
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (Vector2 q : p) {
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

Transform& ScrollRect::View() const {
  if (Transform* v = viewport.Get()) return *v;
  return GetTransform();
}

Rect ScrollRect::ViewBounds() const { return View().GetRect(); }

Rect ScrollRect::ContentBounds() const {
  Transform* c = content.Get();
  if (c == nullptr) return {};
  // The corners go through world space into the view's own space, so the result compares directly
  // with ViewBounds even when the content is scaled or rotated.
  Affine2 toView = View().WorldMatrix().Inverse();
  auto corners = c->WorldCorners();
  for (Vector2& p : corners) p = toView.Apply(p);
  return Bounds(corners);
}

Vector2 ScrollRect::ViewPoint(Vector2 canvasPoint) const { return View().InverseTransformPoint(canvasPoint); }

float ScrollRect::NormalizedOnAxis(int axis) const {
  if (content.Get() == nullptr) return 0;
  Rect c = ContentBounds(), v = ViewBounds();
  float cMin = axis == 0 ? c.x : c.y, cSize = axis == 0 ? c.width : c.height;
  float vMin = axis == 0 ? v.x : v.y, vSize = axis == 0 ? v.width : v.height;
  // Nothing is hidden here, and the division below would be by zero or a negative size, so the
  // answer is one end or the other.
  if (cSize <= vSize + 1e-4f) return vMin > cMin + 1e-4f ? 1.0f : 0.0f;
  // A view from 0 to 100 over content from -300 to 100 gives 300 / 300 = 1, the top; 0 is the
  // bottom or the left.
  return (vMin - cMin) / (cSize - vSize);
}

void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
  Transform* c = content.Get();
  if (c == nullptr) return;
  Rect cb = ContentBounds(), vb = ViewBounds();
  float cMin = axis == 0 ? cb.x : cb.y, cSize = axis == 0 ? cb.width : cb.height;
  float vMin = axis == 0 ? vb.x : vb.y, vSize = axis == 0 ? vb.width : vb.height;
  float hidden = cSize - vSize;
  // The reverse of NormalizedOnAxis: with 300 hidden and the view starting at 0, a value of 0.5
  // puts the content's lower edge at -150.
  float targetMin = vMin - value * hidden;
  Vector2 move;
  Set(move, axis, targetMin - cMin);
  if (std::fabs(Get(move, axis)) < 1e-4f) return;
  // Moves are measured in the viewport's space; the content's position lives in its
  // parent's, which may be scaled.
  Affine2 viewToParent = c->Parent() != nullptr ? c->Parent()->WorldMatrix().Inverse() * View().WorldMatrix() : View().WorldMatrix();
  SetContentPosition(c->AnchoredPosition() + viewToParent.ApplyVector(move));
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
  SetNormalizedOnAxis(p.x, 0);
  SetNormalizedOnAxis(p.y, 1);
}

// Returns the correction that would bring the content back within its limits if it were first
// moved by delta; zero means it is within them. With a view starting at 0, wide content whose left
// edge would land at 10 gets -10 on x.
Vector2 ScrollRect::Offset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted || content.Get() == nullptr) return offset;
  Rect c = ContentBounds(), v = ViewBounds();
  float minX = c.x + delta.x, maxX = c.x + c.width + delta.x;
  float minY = c.y + delta.y, maxY = c.y + c.height + delta.y;
  if (horizontal) {
    if (minX > v.x)
      offset.x = v.x - minX;
    else if (maxX < v.x + v.width)
      offset.x = v.x + v.width - maxX;
    // A content narrower than the view rests at the left.
    if (c.width < v.width) offset.x = v.x - minX;
  }
  if (vertical) {
    if (maxY < v.y + v.height)
      offset.y = v.y + v.height - maxY;
    else if (minY > v.y)
      offset.y = v.y - minY;
    // A content shorter than the view rests at the top.
    if (c.height < v.height) offset.y = v.y + v.height - maxY;
  }
  return offset;
}

void ScrollRect::SetContentPosition(Vector2 anchored) {
  Transform* c = content.Get();
  if (c == nullptr) return;
  Vector2 current = c->AnchoredPosition();
  if (!horizontal) anchored.x = current.x;
  if (!vertical) anchored.y = current.y;
  if (anchored == current) return;
  c->SetAnchoredPosition(anchored);
}

// A finger put down on gliding content stops it, even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  Transform* c = content.Get();
  // The first pointer keeps the drag; another one cannot take it over.
  if (c == nullptr || dragging_) return;
  dragging_ = true;
  dragPointer_ = data.pointerId;
  // From where the finger went down, so the content stays under the finger.
  pointerStart_ = ViewPoint(data.pressPosition);
  contentStart_ = c->AnchoredPosition();
  previousPosition_ = contentStart_;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  Transform* c = content.Get();
  if (c == nullptr || !dragging_ || data.pointerId != dragPointer_) return;
  Affine2 viewToParent = c->Parent() != nullptr ? c->Parent()->WorldMatrix().Inverse() * View().WorldMatrix() : View().WorldMatrix();
  Affine2 parentToView = viewToParent.Inverse();
  Vector2 pointerDelta = ViewPoint(data.position) - pointerStart_;
  // Worked out from the start of the drag rather than added up per event, so the same finger
  // position gives the same target and no error builds up.
  Vector2 target = contentStart_ + viewToParent.ApplyVector(pointerDelta);
  Vector2 move = parentToView.ApplyVector(target - c->AnchoredPosition());
  if (!horizontal) move.x = 0;
  if (!vertical) move.y = 0;
  Vector2 offset = Offset(move);
  // This is the fully limited move. Elastic then gives part of the excess back: an offset of -50
  // in a view of 100 ends about 21.6 past the edge.
  Vector2 adjusted = move + offset;
  if (movementType == MovementType::Elastic) {
    Rect v = ViewBounds();
    if (offset.x != 0) adjusted.x -= RubberDelta(offset.x, v.width);
    if (offset.y != 0) adjusted.y -= RubberDelta(offset.y, v.height);
  }
  SetContentPosition(c->AnchoredPosition() + viewToParent.ApplyVector(adjusted));
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
  if (data.pointerId != dragPointer_) return;
  dragging_ = false;
  dragPointer_ = -1;
}

void ScrollRect::OnDisable() {
  // Drops the drag and the speed, so the content does not resume either when enabled again.
  dragging_ = false;
  dragPointer_ = -1;
  velocity_ = {};
}

void ScrollRect::LateUpdate() {
  Transform* c = content.Get();
  if (c == nullptr) return;
  // Unscaled time keeps scrolling independent of the game's time scale.
  float dt = Time::UnscaledDeltaTime();
  Affine2 viewToParent = c->Parent() != nullptr ? c->Parent()->WorldMatrix().Inverse() * View().WorldMatrix() : View().WorldMatrix();
  if (dt > 0) {
    Vector2 offset = Offset({});
    if (!dragging_ && (offset.x != 0 || offset.y != 0 || velocity_.x != 0 || velocity_.y != 0)) {
      Redraw::Request();  // gliding or springing back: every frame until it settles
      Vector2 move;
      for (int axis = 0; axis < 2; ++axis) {
        float v = Get(velocity_, axis);
        // The spring takes over from gliding on an axis that is out of bounds, starting from the
        // current velocity so the change is smooth.
        if (movementType == MovementType::Elastic && Get(offset, axis) != 0) {
          float reached = SmoothDamp(0, Get(offset, axis), v, elasticity, dt);
          Set(move, axis, reached);
        } else if (inertia) {
          // The rate is what remains of the speed after one second, whatever the frame rate: 0.25
          // leaves half after half a second. Below 1 unit per second it stops, which lets the
          // redraw requests end.
          v *= std::pow(decelerationRate, dt);
          if (std::fabs(v) < 1) v = 0;
          Set(move, axis, v * dt);
        } else {
          v = 0;
        }
        Set(velocity_, axis, v);
      }
      if (!horizontal) move.x = velocity_.x = 0;
      if (!vertical) move.y = velocity_.y = 0;
      // Cuts the step at the edge, so a glide cannot carry the content outside.
      if (movementType == MovementType::Clamped) move = move + Offset(move);
      SetContentPosition(c->AnchoredPosition() + viewToParent.ApplyVector(move));
    }
    if (dragging_ && inertia) {
      // previousPosition_ still holds the last frame's position here, so the difference is this
      // frame's movement; it must be read before the update below.
      Vector2 moved = viewToParent.Inverse().ApplyVector(c->AnchoredPosition() - previousPosition_);
      Vector2 fresh = moved * (1 / dt);
      // Blends towards the newest speed, about a sixth of the way at 60 frames per second and
      // fully from 0.1 s. Holding the finger still therefore lets the speed fade before release.
      float k = std::min(1.0f, dt * 10);
      velocity_ = velocity_ + (fresh - velocity_) * k;
    }
  }
  // Compares positions instead of hooking the moves, so a drag, a glide or a call from code is
  // reported alike, with several moves in a frame merged into one call.
  if (!(c->AnchoredPosition() == previousPosition_)) {
    // Stored before the listeners run, so content moved by a listener is noticed on the next
    // frame.
    previousPosition_ = c->AnchoredPosition();
    onValueChanged.Invoke(NormalizedPosition());
  }
}

}  // namespace engine
