/*
 * Pairs a name with an optional backend sound, whose absence gives a length of zero.
 */
#include "engine/audio/AudioClip.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::shared_ptr<BackendSound> sound)
    : name_(std::move(name)), sound_(std::move(sound)) {}

double AudioClip::Length() const { return sound_ ? sound_->LengthSeconds() : 0.0; }

}  // namespace engine
