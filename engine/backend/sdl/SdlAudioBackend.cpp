#include "engine/backend/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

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

// A long clip (the music) streams from its file instead of living decoded in memory
// (a minute of stereo is 10 MiB). The mixer streams one at a time: the same clip started
// while a stream plays is decoded whole then, and plays on a channel like any other.
class SdlStreamedSound final : public BackendSound {
 public:
  SdlStreamedSound(Mix_Music* music, std::string path, double seconds, std::weak_ptr<int> deviceOpen)
      : music_(music), path_(std::move(path)), seconds_(seconds), deviceOpen_(std::move(deviceOpen)) {}
  ~SdlStreamedSound() override {
    if (!deviceOpen_.expired()) Mix_FreeMusic(music_);  // stops it first if it is playing
  }
  SdlStreamedSound(const SdlStreamedSound&) = delete;
  SdlStreamedSound& operator=(const SdlStreamedSound&) = delete;
  double LengthSeconds() const override { return seconds_; }
  Mix_Music* Music() const { return music_; }
  const std::string& Path() const { return path_; }
  // Whole: the clip decoded, made on first need and kept with the stream.
  std::shared_ptr<BackendSound>& Whole() { return whole_; }

 private:
  Mix_Music* music_;
  std::string path_;
  double seconds_;
  std::weak_ptr<int> deviceOpen_;
  std::shared_ptr<BackendSound> whole_;
};

// Files from this size on stream: music, never the short effects.
constexpr std::uintmax_t kStreamFromBytes = 1024 * 1024;

int ToMixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

#ifndef __EMSCRIPTEN__
// IgnoreAlsa: ALSA's error handler, with its C signature.
void IgnoreAlsa(const char*, int, const char*, int, const char*, ...) {}
#endif

// QuietAlsa: on a machine without a sound card, SDL's ALSA driver makes ALSA print a dozen
// "ALSA lib ... cannot find card '0'" lines; the game says once, in its developer log, that
// it plays silent instead. ALSA is loaded here as SDL loads it, and stays loaded, so SDL
// finds the same library with the quiet handler; without ALSA nothing changes.
void QuietAlsa() {
#ifdef __EMSCRIPTEN__
  // A browser has no ALSA, and a dlopen there stops the page.
#else
  void* alsa = ::dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (alsa == nullptr) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  if (auto set = reinterpret_cast<SetHandler>(::dlsym(alsa, "snd_lib_error_set_handler"))) set(&IgnoreAlsa);
#endif
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Create() {
  QuietAlsa();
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

void SdlAudioBackend::SilenceAtExit() {
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  // SDL_mixer 2.6 does not tell its device's id; ours is the only one open. Pausing returns
  // once the mixer's callback is not running, and it is not called again.
  for (SDL_AudioDeviceID device = 1; device < 32; ++device)
    if (SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_PLAYING) SDL_PauseAudioDevice(device, 1);
}

SdlAudioBackend::~SdlAudioBackend() {
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  playing_.clear();
  music_.reset();
  open_.reset();  // Mix_CloseAudio frees nothing of ours; chunks still held elsewhere leak quietly
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<BackendSound> SdlAudioBackend::LoadSound(const std::string& path) {
  std::shared_ptr<BackendSound> sound;
  std::error_code error;
  if (std::filesystem::file_size(path, error) >= kStreamFromBytes && !error) {
    if (Mix_Music* music = Mix_LoadMUS(path.c_str())) {
      const double seconds = Mix_MusicDuration(music);
      sound = std::make_shared<SdlStreamedSound>(music, path, seconds > 0 ? seconds : 0.0, open_);
    }
  }
  if (!sound) sound = LoadWhole(path);
  // Loads run on the game's worker threads, and opening a stream sets SDL's error text even
  // when it succeeds: SDL keeps that per-thread state for threads it did not start until
  // they let it go.
  SDL_TLSCleanup();
  return sound;
}

std::shared_ptr<BackendSound> SdlAudioBackend::LoadWhole(const std::string& path) {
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
  if (auto* streamed = dynamic_cast<SdlStreamedSound*>(sound.get())) {
    if (musicVoice_ == 0 || Mix_PlayingMusic() == 0) {
      Mix_VolumeMusic(ToMixVolume(volume));
      if (Mix_PlayMusic(streamed->Music(), loop ? -1 : 1) == 0) {
        musicVoice_ = nextVoice_++;
        music_ = sound;
        return musicVoice_;
      }
      LogWarning("cannot stream " + streamed->Path() + ": " + Mix_GetError());
    }
    if (!streamed->Whole()) streamed->Whole() = LoadWhole(streamed->Path());
    return streamed->Whole() ? Play(streamed->Whole(), loop, volume) : -1;
  }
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
  if (voice > 0 && voice == musicVoice_) {
    Mix_HaltMusic();
    musicVoice_ = 0;
    music_.reset();
    return;
  }
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  channelVoice_[static_cast<std::size_t>(channel)] = 0;
  playing_[static_cast<std::size_t>(channel)].reset();
}

bool SdlAudioBackend::IsPlaying(int voice) const {
  if (voice > 0 && voice == musicVoice_) return Mix_PlayingMusic() != 0;
  const int channel = ChannelOf(voice);
  return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudioBackend::SetVolume(int voice, float volume) {
  if (voice > 0 && voice == musicVoice_) {
    Mix_VolumeMusic(ToMixVolume(volume));
    return;
  }
  const int channel = ChannelOf(voice);
  if (channel >= 0) Mix_Volume(channel, ToMixVolume(volume));
}

}  // namespace engine
