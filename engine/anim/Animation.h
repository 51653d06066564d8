#pragma once
// Animation: plays named clips on its object's transform (and, through an alpha target,
// its opacity). One clip plays at a time; playing another replaces it.
//
// A clip starts on the frame Play is called, showing its first key frame at once, and
// advances by the engine's game time from the next frame (so a paused game pauses it).
// When a clip that does not loop reaches its end, its last key frame stays applied and
// IsPlaying turns false in that frame. Properties a clip does not animate are left alone.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

class Animation : public Component {
 public:
  // AddClip: makes the clip playable under its name, replacing a clip of the same name
  // (stopping it if it was playing). The first clip added becomes the default clip when
  // none was set. A null clip is ignored. The clip is shared, never copied or changed.
  void AddClip(std::shared_ptr<const AnimationClip> clip);
  // AddLibraryClips: adds the named clips of AnimationLibrary; false (and a logged
  // warning) when a name is not in it, the others are still added.
  bool AddLibraryClips(const std::vector<std::string>& names);
  // GetClip: the clip of that name, or null.
  const AnimationClip* GetClip(std::string_view name) const;
  int ClipCount() const { return static_cast<int>(clips_.size()); }

  // The clip Play() and automatic play start.
  void SetDefaultClip(std::string name) { defaultClip_ = std::move(name); }
  const std::string& DefaultClip() const { return defaultClip_; }
  // SetPlayAutomatically: play the default clip each time the component becomes enabled
  // on an active object (a splash's intro).
  void SetPlayAutomatically(bool play) { playAutomatically_ = play; }
  bool PlayAutomatically() const { return playAutomatically_; }

  // Play: (re)starts the named clip from its beginning. False, with a logged warning,
  // for a name it does not have; false on an inactive object or a disabled component,
  // as nothing could advance it.
  bool Play(std::string_view name);
  // Play: the default clip.
  bool Play();
  // Stop: ends the playing clip where it is; the object keeps its current pose.
  void Stop();
  bool IsPlaying() const { return playing_ != nullptr; }
  // IsPlaying(name): that clip is the one playing.
  bool IsPlaying(std::string_view name) const;
  // PlayingClip: the name of the clip playing, empty when none.
  std::string PlayingClip() const { return playing_ != nullptr ? playing_->Name() : std::string(); }
  // PlayTime: seconds into the playing clip (within one round of a looping clip).
  float PlayTime() const { return time_; }

  // SetAlphaTarget: where alpha curves go (a graphic's alpha, say), given values clamped
  // to 0..1. Without one they go to a CanvasGroup on the same object, which fades the whole
  // subtree; with neither, alpha curves are ignored.
  void SetAlphaTarget(std::function<void(float)> target) { alphaTarget_ = std::move(target); }

 protected:
  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  // Advance: moves the playing clip on by `seconds` of game time and applies it.
  void Advance(float seconds);
  void Apply(const AnimationClip& clip, float time);

  std::vector<std::shared_ptr<const AnimationClip>> clips_;
  std::string defaultClip_;
  bool playAutomatically_ = false;
  std::shared_ptr<const AnimationClip> playing_;
  float time_ = 0;
  std::int64_t startedFrame_ = -1;
  std::function<void(float)> alphaTarget_;
};

}  // namespace engine
