#pragma once
// ButtonSound: the click of the button it sits on; clicks overlap instead of cutting each
// other off, and do not follow the music switch.

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class ButtonSound : public engine::Component {
 public:
  static constexpr const char* kClickPath = "Sounds/Click";
  static constexpr float kVolume = 0.2f;

  // The click clip (set by the template; the game's click when left empty).
  std::shared_ptr<engine::AudioClip> sound;

  void PlaySound();
  engine::AudioSource* Source() const { return se; }

 protected:
  void Awake() override;

 private:
  engine::AudioSource* se = nullptr;
};

}  // namespace game
