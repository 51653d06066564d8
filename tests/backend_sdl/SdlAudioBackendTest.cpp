#include "engine/backend/sdl/SdlAudioBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <thread>

namespace engine {
namespace {

// A mono 16-bit PCM WAV of a quiet tone.
void WriteWav(const std::filesystem::path& file, double seconds) {
  const std::uint32_t rate = 22050;
  const auto samples = static_cast<std::uint32_t>(seconds * rate);
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  u32(36 + samples * 2);
  out << "WAVEfmt ";
  u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
  out << "data";
  u32(samples * 2);
  for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>((i % 50) < 25 ? 800 : -800));
}

class SdlAudioBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device seed;
    folder_ = std::filesystem::temp_directory_path() / ("frillora-audio-" + std::to_string(seed()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  std::filesystem::path folder_;
};

// Runs under SDL's dummy audio driver (set by ctest), which consumes sound in real time.
TEST_F(SdlAudioBackendTest, VoicesPlayOverlapStopAndFinish) {
  std::unique_ptr<SdlAudioBackend> audio = SdlAudioBackend::Create();
  ASSERT_NE(audio, nullptr);
  WriteWav(folder_ / "long.wav", 2.0);
  WriteWav(folder_ / "blip.wav", 0.02);
  std::shared_ptr<BackendSound> music = audio->LoadSound((folder_ / "long.wav").string());
  std::shared_ptr<BackendSound> blip = audio->LoadSound((folder_ / "blip.wav").string());
  ASSERT_NE(music, nullptr);
  ASSERT_NE(blip, nullptr);
  EXPECT_NEAR(music->LengthSeconds(), 2.0, 0.01);
  EXPECT_EQ(audio->LoadSound((folder_ / "missing.wav").string()), nullptr);
  std::ofstream(folder_ / "junk.wav") << "RIFF not really";
  EXPECT_EQ(audio->LoadSound((folder_ / "junk.wav").string()), nullptr);

  const int loop = audio->Play(music, true, 0.5f);
  const int first = audio->Play(music, false, 1.0f);
  const int second = audio->Play(music, false, 1.0f);
  ASSERT_GT(loop, 0);
  EXPECT_NE(first, second);
  EXPECT_TRUE(audio->IsPlaying(loop));
  EXPECT_TRUE(audio->IsPlaying(first));
  EXPECT_TRUE(audio->IsPlaying(second));
  audio->Stop(first);
  EXPECT_FALSE(audio->IsPlaying(first));
  EXPECT_TRUE(audio->IsPlaying(second));

  // Many one-shots at once: more than the first channels, none cut off.
  std::vector<int> burst;
  for (int i = 0; i < 24; ++i) burst.push_back(audio->Play(music, false, 0.1f));
  for (int voice : burst) EXPECT_TRUE(audio->IsPlaying(voice));

  const int short_ = audio->Play(blip, false, 1.0f);
  for (int i = 0; i < 400 && audio->IsPlaying(short_); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_FALSE(audio->IsPlaying(short_));
  // A finished voice's id never reaches the sound now on its channel.
  const int next = audio->Play(blip, true, 1.0f);
  audio->Stop(short_);
  audio->SetVolume(short_, 0.0f);
  EXPECT_TRUE(audio->IsPlaying(next));
  EXPECT_FALSE(audio->IsPlaying(-1));
  EXPECT_EQ(audio->Play(nullptr, false, 1.0f), -1);
}

// Music (a file of a megabyte or more) streams from its file; the same clip started while
// the stream plays still plays, decoded whole, and each voice stops on its own.
TEST_F(SdlAudioBackendTest, LongClipsStreamAndOverlapTheirStreamDecodedWhole) {
  std::unique_ptr<SdlAudioBackend> audio = SdlAudioBackend::Create();
  ASSERT_NE(audio, nullptr);
  WriteWav(folder_ / "music.wav", 25.0);  // 1.1 MB at 22 kHz mono
  std::shared_ptr<BackendSound> music = audio->LoadSound((folder_ / "music.wav").string());
  ASSERT_NE(music, nullptr);
  EXPECT_NEAR(music->LengthSeconds(), 25.0, 0.05);

  const int streamed = audio->Play(music, true, 0.5f);
  const int whole = audio->Play(music, false, 1.0f);
  ASSERT_GT(streamed, 0);
  ASSERT_GT(whole, 0);
  EXPECT_NE(streamed, whole);
  EXPECT_TRUE(audio->IsPlaying(streamed));
  EXPECT_TRUE(audio->IsPlaying(whole));
  audio->SetVolume(streamed, 0.2f);
  audio->Stop(streamed);
  EXPECT_FALSE(audio->IsPlaying(streamed));
  EXPECT_TRUE(audio->IsPlaying(whole));

  // The stream is free again: the next start streams, and the old id stops nothing of it.
  const int again = audio->Play(music, true, 0.5f);
  audio->Stop(streamed);
  EXPECT_TRUE(audio->IsPlaying(again));
  audio->Stop(whole);
  EXPECT_FALSE(audio->IsPlaying(whole));
  EXPECT_TRUE(audio->IsPlaying(again));

  std::ofstream(folder_ / "junk.wav") << "RIFF not really" << std::string(1100000, 'x');
  EXPECT_EQ(audio->LoadSound((folder_ / "junk.wav").string()), nullptr);
}

TEST_F(SdlAudioBackendTest, NoDeviceMeansNoBackendRatherThanAFailure) {
  const char* old = std::getenv("SDL_AUDIODRIVER");
  const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  EXPECT_EQ(SdlAudioBackend::Create(), nullptr);
  if (saved) setenv("SDL_AUDIODRIVER", saved->c_str(), 1);
  else unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace engine
