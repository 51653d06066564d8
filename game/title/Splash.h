#pragma once
// Splash: moves on to the title once the intro animation has played to its end.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animation;
}

namespace game {

class Splash : public engine::Component {
 public:
  engine::Ref<engine::Animation> splashAnimation;

 protected:
  void Start() override;
};

}  // namespace game
