/*
 * Checks the audio component on a game object, where playback also depends on the object's life.
 * Play and PlayOneShot reach the backend only while the object is active; enabling can start the
 * clip by itself, and deactivating or destroying the object silences it. The fixture adds a fake
 * backend to the runtime from CoreTest, and the tests judge the result by the voices that the fake
 * holds.
 */
#include "engine/audio/AudioSource.h"

#include "../core/CoreFixture.h"
#include "FakeAudio.h"
#include "engine/audio/AudioSystem.h"

namespace enginetest {
namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::AudioSystem;
using engine::GameObject;
using engine::testing::FakeAudio;
using engine::testing::FakeSound;

class AudioSourceTest : public CoreTest {
 protected:
  AudioSourceTest() { AudioSystem::SetBackend(&audio); }
  // This body runs before the fake is destroyed and before the base class ends the runtime, so
  // sources torn down with the runtime no longer reach the fake through AudioSystem.
  ~AudioSourceTest() override { AudioSystem::SetBackend(nullptr); }
  FakeAudio audio;
  std::shared_ptr<AudioClip> music = std::make_shared<AudioClip>("Bgm", std::make_shared<FakeSound>());
  std::shared_ptr<AudioClip> click = std::make_shared<AudioClip>("Click", std::make_shared<FakeSound>());
};

TEST_F(AudioSourceTest, ConfiguredLikeTheGameDoesAndPlayedByHand) {
  GameObject* player = GameObject::Create("SoundManager");
  auto* source = player->AddComponent<AudioSource>();
  source->SetClip(music);
  // Play on awake is on by default, so a source that is started by hand has to switch it off.
  source->SetPlayOnAwake(false);
  source->SetLoop(true);
  source->SetVolume(0.2f);
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_TRUE(audio.voices.begin()->second.loop);
  EXPECT_FLOAT_EQ(audio.voices.begin()->second.volume, 0.2f);
  // Clicks overlap each other and the music.
  source->PlayOneShot(click);
  source->PlayOneShot(click);
  EXPECT_EQ(audio.Playing(), 3);
  source->Stop();
  EXPECT_EQ(audio.Playing(), 0);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabledAndDeactivationStopsEverything) {
  GameObject* object = GameObject::Create("Host");
  object->SetActive(false);
  auto* source = object->AddComponent<AudioSource>();
  source->SetClip(music);
  source->Play();  // inactive: nothing
  EXPECT_EQ(audio.Playing(), 0);
  object->SetActive(true);  // play on awake is the default
  EXPECT_TRUE(source->IsPlaying());
  source->PlayOneShot(click);
  object->SetActive(false);
  EXPECT_EQ(audio.Playing(), 0);
  // A one-shot on an inactive object is dropped and not queued for the next activation.
  source->PlayOneShot(click);
  EXPECT_EQ(audio.Playing(), 0);
  // Activated again so that Destroy meets an enabled source. The frame is needed because
  // destruction waits for its end.
  object->SetActive(true);
  engine::Object::Destroy(object);
  Frames(1);
  EXPECT_EQ(audio.Playing(), 0);  // destroyed with its object
}

TEST_F(AudioSourceTest, MuteSilencesWithoutForgettingTheVolume) {
  auto* source = GameObject::Create("Host")->AddComponent<AudioSource>();
  source->SetClip(music);
  source->SetVolume(0.5f);
  source->Play();
  source->SetMute(true);
  // Muting sets the voice's volume to 0 and leaves it running, so the music keeps its place.
  EXPECT_FLOAT_EQ(audio.voices.begin()->second.volume, 0.0f);
  source->SetVolume(0.8f);
  EXPECT_FLOAT_EQ(audio.voices.begin()->second.volume, 0.0f);
  EXPECT_FLOAT_EQ(source->Volume(), 0.8f);
  source->PlayOneShot(click);
  // The click adds no voice while muted; the one still playing is the music.
  EXPECT_EQ(audio.Playing(), 1);
  source->SetMute(false);
  // Unmuting applies the 0.8 set during the mute, not the 0.5 the voice started with.
  EXPECT_FLOAT_EQ(audio.voices.begin()->second.volume, 0.8f);
}

TEST_F(AudioSourceTest, WithoutAudioEverythingIsSilentAndHarmless) {
  AudioSystem::SetBackend(nullptr);
  auto* source = GameObject::Create("Host")->AddComponent<AudioSource>();
  source->SetClip(std::make_shared<AudioClip>("Bgm", nullptr));
  source->Play();
  source->PlayOneShot(click);
  source->PlayOneShot(nullptr);
  EXPECT_FALSE(source->IsPlaying());
  source->Stop();
  EXPECT_TRUE(audio.voices.empty());
}

}  // namespace
}  // namespace enginetest
