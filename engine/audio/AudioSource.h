#pragma once
// AudioSource: a component that plays clips on its object: one main clip (Play, Stop,
// loop, volume) and one-shots that overlap each other and the main clip. Silent, and
// harmless, when the game runs without an audio device.
//
// With play-on-awake set (the default), the clip starts each time the component becomes
// enabled on an active object, if it has a clip by then. Disabling the component or
// deactivating its object stops everything it plays; so does destroying it.

#include <memory>

#include "engine/audio/AudioChannel.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  void SetClip(std::shared_ptr<AudioClip> clip) { channel_.SetClip(std::move(clip)); }
  const std::shared_ptr<AudioClip>& Clip() const { return channel_.Clip(); }
  void SetLoop(bool loop) { channel_.SetLoop(loop); }
  bool Loop() const { return channel_.Loop(); }
  // SetVolume: 0..1, clamped; applies at once to what plays (once unmuted, when muted).
  void SetVolume(float volume);
  float Volume() const { return mute_ ? unmutedVolume_ : channel_.Volume(); }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
  bool PlayOnAwake() const { return playOnAwake_; }
  // SetMute: a muted source plays nothing new and silences what it plays (kept running,
  // so unmuting a looping clip brings it back).
  void SetMute(bool mute);
  bool Mute() const { return mute_; }

  // Play: (re)starts the clip. Does nothing on an inactive object or disabled component,
  // or without a clip.
  void Play();
  // Stop: stops the clip and every one-shot.
  void Stop() { channel_.Stop(); }
  // IsPlaying: the main clip is sounding (one-shots do not count).
  bool IsPlaying() const { return channel_.IsPlaying(); }
  // PlayOneShot: plays `clip` once at Volume() * volumeScale over whatever plays. Does
  // nothing for a null clip, when muted, or on an inactive object.
  void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);

 protected:
  void OnEnable() override;
  void OnDisable() override { channel_.Stop(); }

 private:
  AudioChannel channel_;
  bool playOnAwake_ = true;
  bool mute_ = false;
  float unmutedVolume_ = 1.0f;
};

}  // namespace engine
