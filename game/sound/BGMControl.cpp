#include "game/sound/BGMControl.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Singleton.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"

namespace game {

BGMControl* BGMControl::Instance() { return engine::Singleton<BGMControl>::Instance("BGMControl"); }

void BGMControl::Awake() {
  sound = engine::Resources::LoadAudioClip(kClipPath);
  source = GetGameObject().AddComponent<engine::AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetClip(sound);
  source->SetLoop(true);
  source->SetVolume(kVolume);
}

void BGMControl::Start() {
  if (!IsSoundOff()) PlayBGM();
}

bool BGMControl::IsSoundOff() const { return engine::PlayerPrefs::GetInt(soundOnKeyName, 1) == 0; }

void BGMControl::PlayBGM() {
  engine::PlayerPrefs::SetInt(soundOnKeyName, 1);
  if (source != nullptr && !source->IsPlaying()) source->Play();
}

void BGMControl::Stop() {
  engine::PlayerPrefs::SetInt(soundOnKeyName, 0);
  if (source != nullptr) source->Stop();
}

}  // namespace game
