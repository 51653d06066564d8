/*
 * Checks that the background music, its on/off switches and button clicks behave across restarts
 * and scene changes, using an audio backend that counts plays. A test calls Open to load a scene
 * with two switches and wait for the music to decode, then presses buttons by path and reads
 * sprite names, the playing flag or the play count. Restart destroys the music player, so Open has
 * to run again before the music is read.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <string>

#include <unistd.h>

#include "../ui/ScreenFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/io/DataPaths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/sound/BGMControl.h"
#include "game/sound/ButtonSound.h"
#include "game/title/SoundOnOffButton.h"
#include "game/ui/UiFactory.h"

namespace gametest {
namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::PlayerPrefs;
using game::BGMControl;

// A scene with two music switches (as two screens would have) and a button with a click.
class SoundTest : public ScreenTest {
 protected:
  SoundTest() {
    // The process id in the name keeps test processes that run side by side out of each other's
    // folders.
    folder = fs::temp_directory_path() / ("frillora-sound-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    engine::DataPaths::SetPersistentDataPath(folder);
    engine::DataPaths::SetAssetsRoot(FRILLORA_TEST_ASSETS);
    engine::AudioSystem::SetBackend(&backend.audio);
    // Reload comes after the path change, so the store is read from the new, empty folder.
    PlayerPrefs::Reload();
    engine::SceneManager::RegisterScene("Switches", [] {
      GameObject* canvas = game::ui::NewCanvas("Canvas");
      for (const char* name : {"SwitchA", "SwitchB"})
        game::ui::NewButton(canvas, name, "sound", {}, {}, nullptr)->GetGameObject().AddComponent<game::SoundOnOffButton>();
      game::ui::NewButton(canvas, "Click", "button_pill", {0, 300}, {}, nullptr);
    });
  }
  ~SoundTest() override {
    PlayerPrefs::DeleteAll();
    engine::AudioSystem::SetBackend(nullptr);
    engine::Resources::UnloadAll();  // the clips hold sounds of this test's backend
    fs::remove_all(folder);
  }
  // Restart: the next run of the game (the store read back from disk, a new music player).
  void Restart() {
    // Saving before the reload puts the settings on disk, so what comes back is what a new process
    // would find.
    PlayerPrefs::Save();
    if (BGMControl* music = BGMControl::Instance()) engine::Object::Destroy(&music->GetGameObject());
    // Destroy takes effect at the end of a frame; this frame completes it.
    Frames(1);
    PlayerPrefs::Reload();
  }
  void Open() {
    runtime.LoadSceneNow("Switches");
    Frames(2);
    // The music decodes on a worker; a real frame loop would go on drawing meanwhile.
    for (int i = 0; i < 500 && !BGMControl::Instance()->IsLoaded(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      Frames(1);
    }
    Frames(1);
  }
  // Paths start at the first root, which is the Canvas, and must exist because the result of Find
  // is used unchecked.
  GameObject* At(const char* path) {
    return &runtime.ActiveScene().Roots().front()->GetTransform().Find(path)->GetGameObject();
  }
  std::string Picture(const char* path) { return At(path)->GetComponent<engine::Image>()->GetSprite()->name; }
  bool MusicPlays() { return BGMControl::Instance()->Source()->IsPlaying(); }
  void Press(const char* path) { At(path)->GetComponent<engine::Button>()->Press(); }

  fs::path folder;
};

TEST_F(SoundTest, FirstRunShowsSoundAndPlaysTheLoopAtTheSetVolume) {
  Open();
  EXPECT_EQ(Picture("SwitchA"), "sound");
  EXPECT_TRUE(MusicPlays());
  engine::AudioSource* source = BGMControl::Instance()->Source();
  EXPECT_TRUE(source->Loop());
  EXPECT_FLOAT_EQ(source->Volume(), 0.2f);
  // Only a stored 0 fails here: a first run may leave the key out or store 1.
  EXPECT_FALSE(PlayerPrefs::HasKey(BGMControl::soundOnKeyName) && PlayerPrefs::GetInt(BGMControl::soundOnKeyName) == 0);
}

TEST_F(SoundTest, SwitchedOffStaysOffAfterARestartAndBothSwitchesAgree) {
  Open();
  Press("SwitchA");
  EXPECT_FALSE(MusicPlays());
  EXPECT_EQ(Picture("SwitchA"), "noSound");
  Restart();
  Open();
  EXPECT_EQ(Picture("SwitchA"), "noSound");
  EXPECT_EQ(Picture("SwitchB"), "noSound");
  EXPECT_FALSE(MusicPlays());
  // SwitchB was not the one pressed before the restart, so this shows that either button controls
  // the same single setting.
  Press("SwitchB");
  EXPECT_TRUE(MusicPlays());
  EXPECT_EQ(Picture("SwitchB"), "sound");
  EXPECT_EQ(PlayerPrefs::GetInt(BGMControl::soundOnKeyName), 1);
}

TEST_F(SoundTest, PlayWhilePlayingDoesNotRestartAndScenesDoNotInterrupt) {
  Open();
  // Taken once the music has started, so neither the two PlayBGM calls nor the second Open may add
  // to it.
  int voices = backend.audio.PlayCount();
  BGMControl::Instance()->PlayBGM();
  BGMControl::Instance()->PlayBGM();
  Open();
  EXPECT_EQ(backend.audio.PlayCount(), voices);
  EXPECT_TRUE(MusicPlays());
}

TEST_F(SoundTest, ClicksSoundWhetherTheMusicIsOnOrOff) {
  Open();
  // The round with music runs first, because the loop only stops the music and does not start it
  // again. Two presses with no frame between them must add exactly two plays, for example from 1
  // to 3.
  for (bool musicOn : {true, false}) {
    if (!musicOn) BGMControl::Instance()->Stop();
    int voices = backend.audio.PlayCount();
    Press("Click");
    Press("Click");
    EXPECT_EQ(backend.audio.PlayCount(), voices + 2) << "music " << musicOn << ": clicks overlap";
  }
}

}  // namespace
}  // namespace gametest
