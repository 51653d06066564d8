#include "game/sound/BGMControl.h"

#include <system_error>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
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
  StoreSwitch(1);
  if (source != nullptr && !source->IsPlaying()) source->Play();
}

void BGMControl::Stop() {
  StoreSwitch(0);
  if (source != nullptr) source->Stop();
}

void BGMControl::StoreSwitch(int on) {
  // A switch stays where the player left it: saved at once, not at some later save.
  // Only a change is written, so the first frame's PlayBGM writes nothing.
  const bool changed = (engine::PlayerPrefs::GetInt(soundOnKeyName, 1) != 0) != (on != 0);
  engine::PlayerPrefs::SetInt(soundOnKeyName, on);
  if (!changed) return;
  try {
    engine::PlayerPrefs::Save();
  } catch (const std::system_error& error) {
    // The music still follows the switch; the store keeps the value and saves it later.
    engine::LogWarning(std::string("The music switch could not be saved: ") + error.what());
  }
}

}  // namespace game
