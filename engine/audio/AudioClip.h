#pragma once
// AudioClip: a decoded sound, loaded by resource path ("Sounds/Bgm"). A clip without a
// backend sound (no audio device, null backend) is still a valid clip that plays silently.

#include <memory>
#include <string>

#include "engine/backend/AudioBackend.h"

namespace engine {

class AudioClip {
 public:
  AudioClip(std::string name, std::shared_ptr<BackendSound> sound);

  const std::string& Name() const { return name_; }
  // Length: seconds; 0 when the clip has no sound.
  double Length() const;
  // Sound: the backend's decoded sound, or null when there is no audio.
  const std::shared_ptr<BackendSound>& Sound() const { return sound_; }

 private:
  std::string name_;
  std::shared_ptr<BackendSound> sound_;
};

}  // namespace engine
