#include "game/photo_booth/MoveByTouch.h"

#include "engine/core/Input.h"
#include "engine/core/Transform.h"

namespace game {

void MoveByTouch::Update() {
  const auto& pointers = engine::Input::Pointers();
  // The first touch has just begun when a finger is down now and none was last frame.
  const int count = engine::Input::TouchCount();
  if (count > 0 && lastTouchCount == 0) GetTransform().SetWorldPosition(pointers.front().position);
  for (const engine::PointerState& p : pointers)
    if (p.id == 0) GetTransform().SetWorldPosition(p.position);
  lastTouchCount = count;
}

}  // namespace game
