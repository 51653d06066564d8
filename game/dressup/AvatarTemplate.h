#pragma once
// AvatarTemplate: the screen templates of one avatar of 43 images stacked back to front
// so that any combination of items overlaps the right way. "Dressup/Avatar" is the
// dress-up screen's, which keeps the gender's equip status; "Dressup/AvatarView" only
// shows the outfit it is given (a photo, a saved slot) and leaves that status alone.

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace game {

class AvatarTemplate {
 public:
  static constexpr const char* kPath = "Dressup/Avatar";
  static constexpr const char* kViewPath = "Dressup/AvatarView";
  // Every item is drawn on one full-body canvas of this size, so the layers need no offsets.
  static constexpr engine::Vector2 kCanvasSize{600, 1200};

  static void Register();
  static engine::GameObject* Build(engine::GameObject* parent);
  static engine::GameObject* BuildView(engine::GameObject* parent);
};

}  // namespace game
