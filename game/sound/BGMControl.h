#pragma once
// BGMControl: the one music player of the run. It loops "Sounds/Bgm" across every scene
// and keeps the player's music switch in the preference store ("soundOffKeyName": 1 on,
// 0 off, absent on). A switch the player flips is saved at once (a write error is logged
// and the value saved with the store's next save or at exit).

#include <future>
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class BGMControl : public engine::Component {
 public:
  static constexpr const char* soundOnKeyName = "soundOffKeyName";
  static constexpr const char* kClipPath = "Sounds/Bgm";
  static constexpr float kVolume = 0.2f;

  // Instance: the music player, made on first use on a hidden object "BGMControl" that
  // survives scene loads; the music starts on its first frame unless the switch is off.
  static BGMControl* Instance();

  // IsSoundOff: the stored switch is 0.
  bool IsSoundOff() const;
  // PlayBGM: switch on, saved at once when it changed; a track already playing goes on.
  void PlayBGM();
  // Stop: switch off, saved at once when it changed, and silence.
  void Stop();

  engine::AudioSource* Source() const { return source; }
  // IsLoaded: the music has decoded (it plays from then on when the switch is on).
  bool IsLoaded() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void StoreSwitch(int on);
  engine::Routine TakeClipWhenDecoded();

  engine::AudioSource* source = nullptr;
  std::shared_ptr<engine::AudioClip> sound;
  std::shared_future<std::shared_ptr<engine::AudioClip>> loading;
  bool playWanted = false;  // the switch is on: play once the clip is there
};

}  // namespace game
