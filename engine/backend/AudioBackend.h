#pragma once
// AudioBackend: plays decoded clips. Without an audio device every call is a silent no-op.

#include <memory>
#include <string>

namespace engine {

class BackendSound {
 public:
  virtual ~BackendSound() = default;
  virtual double LengthSeconds() const = 0;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // LoadSound: decodes a WAV or OGG file. Null when the file is missing or damaged.
  virtual std::shared_ptr<BackendSound> LoadSound(const std::string& path) = 0;
  // Play: starts the sound on a free voice and returns the voice id, or -1 when none.
  // One-shots overlap earlier ones; a looping sound repeats until stopped. Voice ids are
  // never reused, so Stop, IsPlaying and SetVolume on a finished voice do nothing.
  virtual int Play(const std::shared_ptr<BackendSound>& sound, bool loop, float volume) = 0;
  virtual void Stop(int voice) = 0;
  virtual bool IsPlaying(int voice) const = 0;
  virtual void SetVolume(int voice, float volume) = 0;
};

}  // namespace engine
