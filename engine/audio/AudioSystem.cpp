#include "engine/audio/AudioSystem.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<AudioBackend*> currentBackend{nullptr};
}

void AudioSystem::SetBackend(AudioBackend* backend) { currentBackend.store(backend); }
AudioBackend* AudioSystem::Backend() { return currentBackend.load(); }

}  // namespace engine
