#pragma once
// AudioChannel: what an audio source plays with: one main voice (Play, Stop, loop, volume)
// and any number of one-shots that overlap each other and the main voice. Plays through
// AudioSystem's backend; silent when there is none.

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioChannel {
 public:
  AudioChannel() = default;
  // Stops the main voice and the one-shots still playing.
  ~AudioChannel();
  AudioChannel(const AudioChannel&) = delete;
  AudioChannel& operator=(const AudioChannel&) = delete;

  // SetClip / Clip: the clip Play starts. Changing it does not stop what plays.
  void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
  const std::shared_ptr<AudioClip>& Clip() const { return clip_; }

  // SetLoop: applies from the next Play.
  void SetLoop(bool loop) { loop_ = loop; }
  bool Loop() const { return loop_; }

  // SetVolume: 0..1 (clamped); applies at once to the main voice and the one-shots.
  void SetVolume(float volume);
  float Volume() const { return volume_; }

  // Play: restarts the clip on the main voice (stopping the previous main voice).
  void Play();
  // Stop: stops the main voice and every one-shot.
  void Stop();
  // IsPlaying: the main voice is sounding.
  bool IsPlaying() const;

  // PlayOneShot: plays `clip` once at volume * volumeScale on a voice of its own, over
  // whatever already plays. Does nothing for a null clip.
  void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);

 private:
  struct OneShot {
    int voice;
    float scale;
  };
  void ForgetFinishedOneShots();

  std::shared_ptr<AudioClip> clip_;
  bool loop_ = false;
  float volume_ = 1.0f;
  int mainVoice_ = -1;
  std::vector<OneShot> oneShots_;
};

}  // namespace engine
