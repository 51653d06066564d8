#pragma once
// SdlAudioBackend: AudioBackend on SDL_mixer. Clips are decoded whole (WAV, OGG) and play
// on mixer channels; voice ids are never reused, so a stale id cannot stop a newer sound.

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

  // LeaveOpenAtExit: the process is about to end. Every sound stops and the device pauses
  // at once (silence; the mixer is no longer called); the destructor then leaves the device
  // to the exit instead of closing it, because closing waits for SDL's audio thread to wake
  // from its buffer sleep and drain two more buffers, 50 to 80 ms of a quit.
  void LeaveOpenAtExit();

 private:
  SdlAudioBackend() = default;
  int ChannelOf(int voice) const;

  int nextVoice_ = 1;
  std::vector<int> channelVoice_;                        // voice id on each mixer channel, 0 = none
  std::vector<std::shared_ptr<BackendSound>> playing_;   // keeps a chunk alive while its channel plays
  std::shared_ptr<int> open_;                            // sounds outliving the device free nothing
  bool leaveOpen_ = false;
};

}  // namespace engine
