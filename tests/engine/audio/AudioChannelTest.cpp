/*
 * Checks how a channel turns its clip, loop flag and volume into backend voices. Play owns a
 * single main voice and replaces it, while PlayOneShot adds voices beside it; Stop and the
 * channel's destruction end them all. The tests read the results from FakeAudio, which keeps
 * stopped voices in its map, so they count with Playing() and not with the map's size.
 */
#include "engine/audio/AudioChannel.h"

#include <gtest/gtest.h>

#include "FakeAudio.h"
#include "engine/audio/AudioSystem.h"

namespace engine {
namespace {

using testing::FakeAudio;
using testing::FakeSound;

// The backend is a static pointer to a member of this fixture, so TearDown must clear it before
// the fake is destroyed.
class AudioChannelTest : public ::testing::Test {
 protected:
  void SetUp() override { AudioSystem::SetBackend(&audio); }
  void TearDown() override { AudioSystem::SetBackend(nullptr); }
  FakeAudio audio;
  std::shared_ptr<AudioClip> music = std::make_shared<AudioClip>("Bgm", std::make_shared<FakeSound>());
  std::shared_ptr<AudioClip> click = std::make_shared<AudioClip>("Click", std::make_shared<FakeSound>());
};

TEST_F(AudioChannelTest, PlayRestartsTheMainVoiceWithLoopAndVolume) {
  AudioChannel channel;
  channel.SetClip(music);
  channel.SetLoop(true);
  channel.SetVolume(0.4f);
  channel.Play();
  EXPECT_TRUE(channel.IsPlaying());
  ASSERT_EQ(audio.voices.size(), 1u);
  // Voice ids only grow and the map is ordered by id, so begin() is the first voice started and
  // rbegin() the latest.
  EXPECT_TRUE(audio.voices.begin()->second.loop);
  EXPECT_FLOAT_EQ(audio.voices.begin()->second.volume, 0.4f);
  channel.Play();
  EXPECT_EQ(audio.Playing(), 1);  // the earlier main voice stopped
  channel.Stop();
  EXPECT_FALSE(channel.IsPlaying());
  EXPECT_EQ(audio.Playing(), 0);
}

TEST_F(AudioChannelTest, OneShotsOverlapEachOtherAndTheMainVoice) {
  AudioChannel channel;
  channel.SetClip(music);
  channel.Play();
  channel.PlayOneShot(click);
  channel.PlayOneShot(click, 0.5f);
  EXPECT_EQ(audio.Playing(), 3);
  EXPECT_TRUE(channel.IsPlaying());
  channel.SetVolume(0.5f);
  // The latest voice is the second click, started at scale 0.5. With the channel now at 0.5 it
  // plays at 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(audio.voices.rbegin()->second.volume, 0.25f);  // scale kept relative to the channel
  channel.PlayOneShot(nullptr);
  EXPECT_EQ(audio.Playing(), 3);
  channel.Stop();
  EXPECT_EQ(audio.Playing(), 0);
}

TEST_F(AudioChannelTest, ChannelGoingAwayStopsItsSounds) {
  {
    AudioChannel channel;
    channel.SetClip(music);
    channel.Play();
    channel.PlayOneShot(click);
  }
  EXPECT_EQ(audio.Playing(), 0);
}

TEST_F(AudioChannelTest, EverythingIsASilentNoOpWithoutAudio) {
  AudioSystem::SetBackend(nullptr);
  AudioChannel channel;
  channel.SetClip(std::make_shared<AudioClip>("Bgm", nullptr));
  channel.Play();
  channel.PlayOneShot(click);
  channel.SetVolume(2.0f);
  // The volume is clamped to 1, even with no backend to pass it to.
  EXPECT_FLOAT_EQ(channel.Volume(), 1.0f);
  EXPECT_FALSE(channel.IsPlaying());
  channel.Stop();
  // A clip without sound on a working backend is silent too.
  AudioSystem::SetBackend(&audio);
  channel.Play();
  EXPECT_FALSE(channel.IsPlaying());
  EXPECT_TRUE(audio.voices.empty());
}

}  // namespace
}  // namespace engine
