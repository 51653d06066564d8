#pragma once
// AvatarTemplate: the screen templates of one avatar of 43 images stacked back to front
// so that any combination of items overlaps the right way. "Dressup/Avatar" is the
// dress-up screen's, which keeps the gender's equip status; "Dressup/AvatarView" only
// shows the outfit it is given (a photo, a saved slot) and leaves that status alone;
// "Dressup/AvatarPicture" is the same stack as a mere picture of a stored outfit
// (AvatarPicture: no rules, no records, no side modes touched), for the title's showcase
// and the slot cards.

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace game {

class AvatarTemplate {
 public:
  static constexpr const char* kPath = "Dressup/Avatar";
  static constexpr const char* kViewPath = "Dressup/AvatarView";
  static constexpr const char* kPicturePath = "Dressup/AvatarPicture";
  // Every item is drawn on one full-body canvas of this size, so the layers need no offsets.
  static constexpr engine::Vector2 kCanvasSize{600, 1200};

  // One image of the stack, back to front: its category, its side (0 left, 1 right, -1 a
  // single category) and whether it shows the left art turned over.
  struct StackLayer {
    std::string name;
    std::string code;
    int side;
    bool mirrored;
  };
  static const std::vector<StackLayer>& Stack();

  static void Register();
  static engine::GameObject* Build(engine::GameObject* parent);
  static engine::GameObject* BuildView(engine::GameObject* parent);
  static engine::GameObject* BuildPicture(engine::GameObject* parent);
};

}  // namespace game
