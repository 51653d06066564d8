#pragma once
// TouchRotateObject: turns its object toward the direction the finger is dragging, a
// little each event (3 x the frame time of the remaining turn, the shorter way round).

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace game {

class TouchRotateObject : public engine::Component, public engine::DragHandler {
 public:
  static constexpr float kTurnRate = 3.0f;
  static constexpr float kRadiansToDegrees = 57.29578f;

  void OnDrag(engine::PointerEventData& data) override;
};

}  // namespace game
