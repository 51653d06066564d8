/*
 * Records what the audio code asks of its backend, as voices that make no sound. Play adds an
 * entry under a new id, and Stop and SetVolume change that entry without removing it. Tests can
 * therefore still read the loop flag and volume of a voice after it has stopped.
 */
#pragma once
// FakeAudio: an AudioBackend that keeps voices in memory, so channel logic can be tested
// without a device. Voices "finish" when the test says so.

#include <map>
#include <string>
#include <vector>

#include "engine/backend/AudioBackend.h"

namespace engine::testing {

class FakeSound final : public BackendSound {
 public:
  double LengthSeconds() const override { return 1.5; }
};

class FakeAudio final : public AudioBackend {
 public:
  struct Voice {
    bool loop;
    float volume;
    bool playing;
  };
  std::shared_ptr<BackendSound> LoadSound(const std::string& path) override {
    loaded.push_back(path);
    return std::make_shared<FakeSound>();
  }
  int Play(const std::shared_ptr<BackendSound>& sound, bool loop, float volume) override {
    // Ids start at 1, so -1 never matches a voice, and passing it on to Stop, SetVolume or
    // IsPlaying does nothing.
    if (!sound) return -1;
    voices[next] = {loop, volume, true};
    return next++;
  }
  void Stop(int voice) override {
    if (auto found = voices.find(voice); found != voices.end()) found->second.playing = false;
  }
  bool IsPlaying(int voice) const override {
    auto found = voices.find(voice);
    return found != voices.end() && found->second.playing;
  }
  void SetVolume(int voice, float volume) override {
    if (auto found = voices.find(voice); found != voices.end()) found->second.volume = volume;
  }
  int Playing() const {
    int count = 0;
    for (const auto& [id, voice] : voices) count += voice.playing ? 1 : 0;
    return count;
  }

  std::vector<std::string> loaded;
  std::map<int, Voice> voices;
  // Ids are never reused, which keeps the map in the order the voices were started.
  int next = 1;
};

}  // namespace engine::testing
