#pragma once
// AudioSystem: the audio backend the running game plays through. Until one is set (unit
// tests, no device) clips load without sound and every play is a silent no-op.

#include <memory>
#include <string>

#include "engine/backend/AudioBackend.h"

namespace engine {

class AudioSystem {
 public:
  // SetBackend: the backend to use from now on; null turns sound off. Not owned: the
  // caller keeps it alive until it sets another or null.
  // Waits for a decode running on a worker (LoadSoundWith) to finish with the old one.
  static void SetBackend(AudioBackend* backend);
  static AudioBackend* Backend();

  // LoadSoundWith: for a worker thread: decodes the file with `backend` if that is still the
  // backend set (null otherwise, or when the file cannot be decoded). The backend is not
  // swapped while it decodes.
  static std::shared_ptr<BackendSound> LoadSoundWith(AudioBackend* backend, const std::string& path);
};

}  // namespace engine
