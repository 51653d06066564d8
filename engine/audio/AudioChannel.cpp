/*
 * Tracks the voice ids this channel started, so that volume changes and stops reach just its own
 * sounds. The backend is fetched again in each call because it can be swapped or removed between
 * calls. Finished one-shots are dropped from the list before it is used or extended.
 */
#include "engine/audio/AudioChannel.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"

namespace engine {

AudioChannel::~AudioChannel() { Stop(); }

void AudioChannel::SetVolume(float volume) {
  volume = std::clamp(volume, 0.0f, 1.0f);
  if (volume == volume_) return;
  volume_ = volume;
  AudioBackend* backend = AudioSystem::Backend();
  if (backend == nullptr) return;
  if (mainVoice_ >= 0) backend->SetVolume(mainVoice_, volume_);
  ForgetFinishedOneShots();
  // Each one-shot keeps its own scale, so a channel volume of 0.5 and a scale of 0.4 give 0.2.
  for (const OneShot& shot : oneShots_) backend->SetVolume(shot.voice, volume_ * shot.scale);
}

void AudioChannel::Play() {
  AudioBackend* backend = AudioSystem::Backend();
  if (backend == nullptr) return;
  if (mainVoice_ >= 0) backend->Stop(mainVoice_);
  // Cleared before the clip check, so a Play without a usable clip still ends the old sound and
  // leaves no stale id.
  mainVoice_ = -1;
  if (!clip_ || !clip_->Sound()) return;
  mainVoice_ = backend->Play(clip_->Sound(), loop_, volume_);
}

void AudioChannel::Stop() {
  AudioBackend* backend = AudioSystem::Backend();
  if (backend != nullptr) {
    if (mainVoice_ >= 0) backend->Stop(mainVoice_);
    ForgetFinishedOneShots();
    for (const OneShot& shot : oneShots_) backend->Stop(shot.voice);
  }
  // The ids are forgotten even without a backend, since nothing is left to stop them with.
  mainVoice_ = -1;
  oneShots_.clear();
}

bool AudioChannel::IsPlaying() const {
  AudioBackend* backend = AudioSystem::Backend();
  return backend != nullptr && mainVoice_ >= 0 && backend->IsPlaying(mainVoice_);
}

void AudioChannel::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
  AudioBackend* backend = AudioSystem::Backend();
  if (backend == nullptr || !clip || !clip->Sound()) return;
  ForgetFinishedOneShots();
  const float scale = std::clamp(volumeScale, 0.0f, 1.0f);
  const int voice = backend->Play(clip->Sound(), false, volume_ * scale);
  // A negative id means no voice was free, so there is nothing to track.
  if (voice >= 0) oneShots_.push_back({voice, scale});
}

void AudioChannel::ForgetFinishedOneShots() {
  AudioBackend* backend = AudioSystem::Backend();
  // A finished voice id may be handed to another channel; never touch it again.
  std::erase_if(oneShots_, [&](const OneShot& shot) { return backend == nullptr || !backend->IsPlaying(shot.voice); });
}

}  // namespace engine
