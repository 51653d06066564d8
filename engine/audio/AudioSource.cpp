/*
 * Puts enabled checks, play on enable and mute in front of one AudioChannel. While muted, the
 * channel's volume is 0 and the wanted volume waits in unmutedVolume_.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace engine {

void AudioSource::SetMute(bool mute) {
  // Muting twice would otherwise save the channel's 0 as the volume to restore.
  if (mute == mute_) return;
  mute_ = mute;
  if (mute) {
    unmutedVolume_ = channel_.Volume();
    channel_.SetVolume(0.0f);
  } else {
    channel_.SetVolume(unmutedVolume_);
  }
}

void AudioSource::SetVolume(float volume) {
  if (mute_) unmutedVolume_ = std::clamp(volume, 0.0f, 1.0f);
  else channel_.SetVolume(volume);
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled() || !channel_.Clip()) return;
  channel_.Play();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
  if (!IsActiveAndEnabled() || mute_) return;
  channel_.PlayOneShot(clip, volumeScale);
}

void AudioSource::OnEnable() {
  if (playOnAwake_ && channel_.Clip()) channel_.Play();
}

}  // namespace engine
