#pragma once
// SoundOnOffButton: the music switch; its picture shows the stored state ("sound" or
// "noSound"), so every switch on every screen agrees.

#include "engine/core/Component.h"

namespace engine {
class Image;
}

namespace game {

class BGMControl;

class SoundOnOffButton : public engine::Component {
 public:
  // Toggle: music on when it was off, off when it was on; the picture follows.
  void Toggle();

 protected:
  void Start() override;

 private:
  void ShowState();

  BGMControl* bgm = nullptr;
  engine::Image* image = nullptr;
};

}  // namespace game
