#pragma once
// BackButton: gives a screen's button the back action. The Escape key (and a phone's back
// key) presses the back button of the screen, when it has one that can be pressed.

#include "engine/core/Component.h"

namespace game {

class BackButton : public engine::Component {
 public:
  void OnBack();

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace game
