#pragma once
// DragObject: moves its object with one finger, pixel for pixel; a second finger stops it
// (two fingers scale and turn instead). When a drag ends, part of the object is always
// left inside its parent's rectangle, so nothing can be pushed off the room and lost.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class GameObject;
}

namespace game {

class DragObject : public engine::Component,
                   public engine::BeginDragHandler,
                   public engine::DragHandler,
                   public engine::EndDragHandler {
 public:
  // The share of the object's width and height that stays inside the parent after a drag.
  static constexpr float kShareKeptInside = 0.25f;

  std::function<void(engine::GameObject*)> beginDragAction;
  std::function<void(engine::GameObject*)> endDragAction;

  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnEndDrag(engine::PointerEventData& data) override;

  // KeepInsideParent: moves the object back just far enough that kShareKeptInside of the
  // bounds of what takes touches in it (turned and scaled; else its first child) lies
  // inside the parent's rectangle.
  void KeepInsideParent();

  // ReturnToPickUp: puts the object back where the last drag picked it up (a drop on the
  // trash must not leave it under the menu, whatever the player answers).
  void ReturnToPickUp();

 private:
  engine::Vector3 pickUpPosition{};
  bool pickedUp = false;
};

}  // namespace game
