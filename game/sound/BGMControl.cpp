#include "game/sound/BGMControl.h"

#include <chrono>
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
  // The music is a long clip: it decodes on a worker while the first frames draw, and
  // starts as soon as it is there.
  loading = engine::Resources::LoadAudioClipSoon(kClipPath);
  source = GetGameObject().AddComponent<engine::AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetLoop(true);
  source->SetVolume(kVolume);
  StartRoutine(TakeClipWhenDecoded());
}

void BGMControl::Start() {
  if (!IsSoundOff()) PlayBGM();
}

bool BGMControl::IsLoaded() const { return sound != nullptr || !loading.valid(); }

engine::Routine BGMControl::TakeClipWhenDecoded() {
  co_await engine::WaitUntil{[this] { return loading.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }};
  sound = loading.get();
  loading = {};
  source->SetClip(sound);
  if (playWanted && !source->IsPlaying()) source->Play();
}

bool BGMControl::IsSoundOff() const { return engine::PlayerPrefs::GetInt(soundOnKeyName, 1) == 0; }

void BGMControl::PlayBGM() {
  StoreSwitch(1);
  playWanted = true;
  if (source != nullptr && sound != nullptr && !source->IsPlaying()) source->Play();
}

void BGMControl::Stop() {
  StoreSwitch(0);
  playWanted = false;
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
