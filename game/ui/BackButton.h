#pragma once
// BackButton: gives a screen's button the back action. The Escape key (and a phone's back
// key) first closes the topmost open popup or panel, as its close button would; with none
// open it presses the back button of the screen, when it has one that can be pressed.

#include "engine/core/Component.h"

namespace game {

class BackButton : public engine::Component {
 public:
  // False on a screen the back key never leaves (the title): the key only closes
  // what is open over it.
  bool leavesScreen = true;

  void OnBack();

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace game
