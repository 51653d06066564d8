#pragma once
// DropZone: a drop target that takes a drop and does nothing with it, so what lies behind
// it never receives the drop.

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace game {

class DropZone : public engine::Component, public engine::DropHandler {
 public:
  void OnDrop(engine::PointerEventData&) override {}
};

}  // namespace game
