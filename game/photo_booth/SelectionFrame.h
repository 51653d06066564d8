#pragma once
// SelectionFrame: the outline drawn around the selected object's content. It lies over the
// content and follows its size, scale, place and turn every frame.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class SelectionFrame : public engine::Component {
 public:
  static constexpr float kLineWidth = 8.0f;

  engine::Ref<engine::GameObject> target;

  // Create: a frame as the last child of `parent`, around `target` (a sibling).
  static engine::GameObject* Create(engine::GameObject* parent, engine::GameObject* target);

 protected:
  void LateUpdate() override;
};

}  // namespace game
