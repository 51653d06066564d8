#pragma once
// AudioSystem: the audio backend the running game plays through. Until one is set (unit
// tests, no device) clips load without sound and every play is a silent no-op.

#include "engine/backend/AudioBackend.h"

namespace engine {

class AudioSystem {
 public:
  // SetBackend: the backend to use from now on; null turns sound off. Not owned: the
  // caller keeps it alive until it sets another or null.
  static void SetBackend(AudioBackend* backend);
  static AudioBackend* Backend();
};

}  // namespace engine
