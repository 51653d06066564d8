#pragma once
// SdlAudioBackend: AudioBackend on SDL_mixer. Short clips are decoded whole (WAV, OGG) and
// play on mixer channels; long ones (music) stream from their files. Voice ids are never
// reused, so a stale id cannot stop a newer sound.

#include <memory>
#include <string>
#include <vector>

#include "engine/backend/AudioBackend.h"

namespace engine {

class SdlAudioBackend final : public AudioBackend {
 public:
  // Create: opens the audio device. Null (and a logged line) when there is no device, so
  // the game runs silent.
  static std::unique_ptr<SdlAudioBackend> Create();
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  std::shared_ptr<BackendSound> LoadSound(const std::string& path) override;
  int Play(const std::shared_ptr<BackendSound>& sound, bool loop, float volume) override;
  void Stop(int voice) override;
  bool IsPlaying(int voice) const override;
  void SetVolume(int voice, float volume) override;

  // SilenceAtExit: the process is about to end. Every sound stops and the device pauses at
  // once (silence; the mixer is no longer called). The process then ends without closing
  // the device (closing waits for SDL's audio thread to wake from its buffer sleep and drain
  // two more buffers, 50 to 80 ms of a quit), except in builds that tear everything down.
  void SilenceAtExit();

 private:
  SdlAudioBackend() = default;
  int ChannelOf(int voice) const;
  std::shared_ptr<BackendSound> LoadWhole(const std::string& path);

  int nextVoice_ = 1;
  std::vector<int> channelVoice_;                        // voice id on each mixer channel, 0 = none
  std::vector<std::shared_ptr<BackendSound>> playing_;   // keeps a chunk alive while its channel plays
  int musicVoice_ = 0;                                   // voice id of the stream, 0 = none
  std::shared_ptr<BackendSound> music_;                  // keeps the stream alive while it plays
  std::shared_ptr<int> open_;                            // sounds outliving the device free nothing
};

}  // namespace engine
