#pragma once
// TrashBox: a drop target that throws away the object dropped on it, once the player has
// confirmed ("Do you want to delete?"). The object goes back where it was picked up first,
// so Cancel keeps it there and an undo of the throw brings it back there.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class GameObject;
}

namespace game {

class TrashBox : public engine::Component, public engine::DropHandler {
 public:
  static constexpr const char* kQuestion = "Do you want to delete?";
  static constexpr const char* kDeleteLabel = "Delete";

  // Runs with the object just before it is thrown away (the booth keeps it for undo);
  // may be empty, then the object is destroyed.
  std::function<void(engine::GameObject*)> throwAwayAction;

  void OnDrop(engine::PointerEventData& data) override;

 private:
  engine::Ref<engine::GameObject> dropped;
};

}  // namespace game
