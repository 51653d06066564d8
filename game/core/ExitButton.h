#pragma once
// ExitButton: ends the application. It hides itself as soon as it exists, as a phone game
// has no exit button on screen; the binding stays for templates that carry one.

#include "engine/core/Component.h"

namespace game {

class ExitButton : public engine::Component {
 public:
  void OnExitApp();

 protected:
  void Awake() override;
};

}  // namespace game
