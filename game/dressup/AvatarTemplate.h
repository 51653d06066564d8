#pragma once
// AvatarTemplate: the screen template "Dressup/Avatar", one avatar of 43 images stacked
// back to front so that any combination of items overlaps the right way.

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace game {

class AvatarTemplate {
 public:
  static constexpr const char* kPath = "Dressup/Avatar";
  // Every item is drawn on one full-body canvas of this size, so the layers need no offsets.
  static constexpr engine::Vector2 kCanvasSize{600, 1200};

  static void Register();
  static engine::GameObject* Build(engine::GameObject* parent);
};

}  // namespace game
