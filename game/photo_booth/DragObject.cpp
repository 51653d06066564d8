#include "game/photo_booth/DragObject.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace game {
namespace {

struct Bounds {
  float left, bottom, right, top;
};

Bounds WorldBounds(const engine::Transform& t) {
  const auto corners = t.WorldCorners();
  Bounds b{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const engine::Vector2& c : corners) {
    b.left = std::min(b.left, c.x);
    b.right = std::max(b.right, c.x);
    b.bottom = std::min(b.bottom, c.y);
    b.top = std::max(b.top, c.y);
  }
  return b;
}

// The shift along one axis that leaves `keep` of [low, high] inside [roomLow, roomHigh].
float ShiftInside(float low, float high, float roomLow, float roomHigh, float share) {
  const float keep = std::min((high - low) * share, roomHigh - roomLow);
  if (high < roomLow + keep) return roomLow + keep - high;
  if (low > roomHigh - keep) return roomHigh - keep - low;
  return 0;
}

}  // namespace

void DragObject::OnBeginDrag(engine::PointerEventData& data) {
  pickUpPosition = GetTransform().LocalPosition();
  pickedUp = true;
  // The finger travelled a little before the drag began; catch up with it, so the object
  // stays under the very spot it was picked up by.
  if (engine::EventSystem::Current().PointersDown() <= 1) {
    engine::Transform& t = GetTransform();
    t.SetWorldPosition(t.WorldPosition() + (data.position - data.pressPosition - data.delta));
  }
  if (beginDragAction) beginDragAction(&GetGameObject());
}

void DragObject::OnDrag(engine::PointerEventData& data) {
  if (engine::EventSystem::Current().PointersDown() > 1) return;
  engine::Transform& t = GetTransform();
  t.SetWorldPosition(t.WorldPosition() + data.delta);
}

void DragObject::OnEndDrag(engine::PointerEventData&) {
  KeepInsideParent();
  if (endDragAction) endDragAction(&GetGameObject());
}

void DragObject::ReturnToPickUp() {
  if (pickedUp) GetTransform().SetLocalPosition(pickUpPosition);
}

void DragObject::KeepInsideParent() {
  engine::Transform& t = GetTransform();
  engine::Transform* parent = t.Parent();
  if (parent == nullptr) return;
  // What the finger can take hold of (a picture, a bubble, an avatar's figure rather than
  // the empty canvas around it); the first child when nothing below takes touches.
  std::optional<Bounds> grabbed;
  for (const engine::Graphic* graphic : GetGameObject().GetComponentsInChildren<engine::Graphic>()) {
    if (!graphic->IsRaycastTarget()) continue;
    const Bounds b = WorldBounds(graphic->GetTransform());
    grabbed = grabbed ? Bounds{std::min(grabbed->left, b.left), std::min(grabbed->bottom, b.bottom),
                               std::max(grabbed->right, b.right), std::max(grabbed->top, b.top)}
                      : b;
  }
  if (!grabbed && t.ChildCount() > 0) grabbed = WorldBounds(*t.GetChild(0));
  if (!grabbed) return;
  const Bounds object = *grabbed;
  const Bounds room = WorldBounds(*parent);
  const engine::Vector2 shift{ShiftInside(object.left, object.right, room.left, room.right, kShareKeptInside),
                              ShiftInside(object.bottom, object.top, room.bottom, room.top, kShareKeptInside)};
  if (shift.x != 0 || shift.y != 0) t.SetWorldPosition(t.WorldPosition() + shift);
}

}  // namespace game
