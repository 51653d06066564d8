#pragma once
// MoveByTouch: puts its object where a finger has just touched the screen, or under the
// mouse while its button is held.

#include "engine/core/Component.h"

namespace game {

class MoveByTouch : public engine::Component {
 protected:
  void Update() override;

 private:
  int lastTouchCount = 0;
};

}  // namespace game
