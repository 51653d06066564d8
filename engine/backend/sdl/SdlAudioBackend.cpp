#include "engine/backend/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kFirstChannels = 16;
constexpr int kMostChannels = 64;

class SdlSound final : public BackendSound {
 public:
  SdlSound(Mix_Chunk* chunk, double seconds, std::weak_ptr<int> deviceOpen)
      : chunk_(chunk), seconds_(seconds), deviceOpen_(std::move(deviceOpen)) {}
  ~SdlSound() override {
    if (!deviceOpen_.expired()) Mix_FreeChunk(chunk_);
  }
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;
  double LengthSeconds() const override { return seconds_; }
  Mix_Chunk* Chunk() const { return chunk_; }

 private:
  Mix_Chunk* chunk_;
  double seconds_;
  std::weak_ptr<int> deviceOpen_;
};

int ToMixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Create() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log(std::string("no audio: ") + SDL_GetError());
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    Log(std::string("no audio device, playing silent: ") + Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<SdlAudioBackend> audio(new SdlAudioBackend());
  Mix_AllocateChannels(kFirstChannels);
  audio->channelVoice_.assign(kFirstChannels, 0);
  audio->playing_.resize(kFirstChannels);
  audio->open_ = std::make_shared<int>(0);
  return audio;
}

void SdlAudioBackend::LeaveOpenAtExit() {
  Mix_HaltChannel(-1);
  // SDL_mixer 2.6 does not tell its device's id; ours is the only one open. Pausing returns
  // once the mixer's callback is not running, and it is not called again.
  for (SDL_AudioDeviceID device = 1; device < 32; ++device)
    if (SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_PLAYING) SDL_PauseAudioDevice(device, 1);
  leaveOpen_ = true;
}

SdlAudioBackend::~SdlAudioBackend() {
  Mix_HaltChannel(-1);
  playing_.clear();
  if (leaveOpen_) {
    // The device stays open, paused, until the process ends: sounds let go later still
    // free their samples.
    static auto* const stillOpen = new std::shared_ptr<int>();
    *stillOpen = std::move(open_);
    return;
  }
  open_.reset();  // Mix_CloseAudio frees nothing of ours; chunks still held elsewhere leak quietly
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<BackendSound> SdlAudioBackend::LoadSound(const std::string& path) {
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());  // any format Mix_Init enabled, despite the name
  if (chunk == nullptr) {
    LogWarning("cannot decode " + path + ": " + Mix_GetError());
    return nullptr;
  }
  int frequency = 44100;
  Uint16 format = AUDIO_S16SYS;
  int channels = 2;
  Mix_QuerySpec(&frequency, &format, &channels);
  const double bytesPerSecond = static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
  return std::make_shared<SdlSound>(chunk, bytesPerSecond > 0 ? chunk->alen / bytesPerSecond : 0.0, open_);
}

int SdlAudioBackend::ChannelOf(int voice) const {
  if (voice <= 0) return -1;
  auto found = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
  return found == channelVoice_.end() ? -1 : static_cast<int>(found - channelVoice_.begin());
}

int SdlAudioBackend::Play(const std::shared_ptr<BackendSound>& sound, bool loop, float volume) {
  auto* sdlSound = dynamic_cast<SdlSound*>(sound.get());
  if (sdlSound == nullptr) return -1;
  int channel = Mix_PlayChannel(-1, sdlSound->Chunk(), loop ? -1 : 0);
  if (channel < 0 && static_cast<int>(channelVoice_.size()) < kMostChannels) {
    // Every channel is busy: a burst of one-shots. Grow rather than cut a sound off.
    const int grown = std::min(kMostChannels, static_cast<int>(channelVoice_.size()) * 2);
    Mix_AllocateChannels(grown);
    channelVoice_.resize(static_cast<std::size_t>(grown), 0);
    playing_.resize(static_cast<std::size_t>(grown));
    channel = Mix_PlayChannel(-1, sdlSound->Chunk(), loop ? -1 : 0);
  }
  if (channel < 0 || channel >= static_cast<int>(channelVoice_.size())) return -1;
  Mix_Volume(channel, ToMixVolume(volume));
  const int voice = nextVoice_++;
  channelVoice_[static_cast<std::size_t>(channel)] = voice;
  playing_[static_cast<std::size_t>(channel)] = sound;
  return voice;
}

void SdlAudioBackend::Stop(int voice) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  channelVoice_[static_cast<std::size_t>(channel)] = 0;
  playing_[static_cast<std::size_t>(channel)].reset();
}

bool SdlAudioBackend::IsPlaying(int voice) const {
  const int channel = ChannelOf(voice);
  return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudioBackend::SetVolume(int voice, float volume) {
  const int channel = ChannelOf(voice);
  if (channel >= 0) Mix_Volume(channel, ToMixVolume(volume));
}

}  // namespace engine
