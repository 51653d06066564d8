#include "engine/audio/AudioSystem.h"

#include <atomic>
#include <mutex>

namespace engine {
namespace {
std::atomic<AudioBackend*> currentBackend{nullptr};
// Held while a worker decodes with the backend, so the backend is not swapped (and then
// destroyed by its owner) under it.
std::mutex backendInUse;
}  // namespace

void AudioSystem::SetBackend(AudioBackend* backend) {
  std::lock_guard<std::mutex> lock(backendInUse);
  currentBackend.store(backend);
}

AudioBackend* AudioSystem::Backend() { return currentBackend.load(); }

std::shared_ptr<BackendSound> AudioSystem::LoadSoundWith(AudioBackend* backend, const std::string& path) {
  std::lock_guard<std::mutex> lock(backendInUse);
  if (backend == nullptr || currentBackend.load() != backend) return nullptr;
  return backend->LoadSound(path);
}

}  // namespace engine
