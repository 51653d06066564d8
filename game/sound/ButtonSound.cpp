/*
 * Plays a clip through its own AudioSource when the object's Button is clicked or PlaySound is
 * called.
 */
#include "game/sound/ButtonSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/ui/Button.h"

namespace game {

void ButtonSound::Awake() {
  // A clip set before Awake is kept; otherwise the default click is loaded.
  if (!sound) sound = engine::Resources::LoadAudioClip(kClickPath);
  se = GetGameObject().AddComponent<engine::AudioSource>();
  if (auto* button = GetGameObject().GetComponent<engine::Button>()) button->onClick.AddListener([this] { PlaySound(); });
  se->SetPlayOnAwake(false);
  se->SetClip(sound);
  se->SetVolume(kVolume);
}

void ButtonSound::PlaySound() {
  if (se != nullptr && sound) se->PlayOneShot(sound);
}

}  // namespace game
