/*
 * Plays one clip at a time on the object's transform and opacity. Play picks a clip and applies
 * its first pose, then LateUpdate passes the frame time to Advance, which moves the clock, samples
 * the clip through Apply and drops the clip at its end. A non-null playing_ is what counts as
 * playing, so stopping means clearing it, and the last pose applied stays on the object.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Redraw.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip) {
  if (!clip) return;
  // Stopped before the swap, since playing_ holds its own reference and would otherwise go on
  // playing the replaced clip.
  if (playing_ != nullptr && playing_->Name() == clip->Name()) Stop();
  if (defaultClip_.empty()) defaultClip_ = clip->Name();
  for (std::shared_ptr<const AnimationClip>& existing : clips_)
    if (existing->Name() == clip->Name()) {
      existing = std::move(clip);
      return;
    }
  clips_.push_back(std::move(clip));
}

bool Animation::AddLibraryClips(const std::vector<std::string>& names) {
  bool all = true;
  for (const std::string& name : names) {
    if (std::shared_ptr<const AnimationClip> clip = AnimationLibrary::Find(name)) {
      AddClip(std::move(clip));
    } else {
      LogWarning("Animation on " + GetName() + ": no library clip \"" + name + "\"");
      all = false;
    }
  }
  return all;
}

const AnimationClip* Animation::GetClip(std::string_view name) const {
  for (const std::shared_ptr<const AnimationClip>& clip : clips_)
    if (clip->Name() == name) return clip.get();
  return nullptr;
}

bool Animation::Play(std::string_view name) {
  std::shared_ptr<const AnimationClip> found;
  for (const std::shared_ptr<const AnimationClip>& clip : clips_)
    if (clip->Name() == name) found = clip;
  if (!found) {
    LogWarning("Animation on " + GetName() + ": no clip \"" + std::string(name) + "\" to play");
    return false;
  }
  // Checked after the lookup, so a wrong name is logged even on an inactive object.
  if (!IsActiveAndEnabled()) return false;
  playing_ = std::move(found);
  time_ = 0;
  startedFrame_ = Time::FrameCount();
  // The first pose shows in this very frame: a panel sliding in never flashes at its old place.
  Apply(*playing_, 0);
  // A clip of length zero is finished once its pose is applied: Play returns true, yet IsPlaying
  // is already false.
  if (playing_->Length() <= 0.0f && playing_->WrapMode() == AnimationClip::Wrap::Once) playing_ = nullptr;
  return true;
}

bool Animation::Play() {
  if (defaultClip_.empty()) return false;
  return Play(defaultClip_);
}

void Animation::Stop() {
  playing_ = nullptr;
  time_ = 0;
}

bool Animation::IsPlaying(std::string_view name) const { return playing_ != nullptr && playing_->Name() == name; }

void Animation::Advance(float seconds) {
  // Written as a negated comparison so that a NaN step is rejected along with zero and negative
  // ones.
  if (playing_ == nullptr || !(seconds > 0.0f)) return;
  std::shared_ptr<const AnimationClip> clip = playing_;  // an alpha target may stop or replace it
  time_ += seconds;
  // A looping clip of zero length is treated as not looping, because fmod by zero gives NaN; it
  // ends on its first Advance.
  const bool loops = clip->WrapMode() == AnimationClip::Wrap::Loop && clip->Length() > 0.0f;
  // The overshoot carries into the next round: with a length of 2 s, a time of 2.25 becomes 0.25.
  if (loops) time_ = std::fmod(time_, clip->Length());
  // Frame times summed in float fall a hair short of the length; that is the end too, not
  // one more frame of a pose that no longer moves.
  constexpr float kEndTolerance = 1e-4f;
  // For a length of 0.5 s, a summed time of 0.49995 already counts as the end and is then set to
  // exactly 0.5, so the last key's pose is the one applied.
  const bool finished = !loops && time_ >= clip->Length() - kEndTolerance;
  if (finished) time_ = clip->Length();
  Apply(*clip, time_);
  // If the alpha target started another clip during Apply, playing_ no longer equals clip and the
  // new one is left running.
  if (finished && playing_ == clip) playing_ = nullptr;
}

void Animation::OnEnable() {
  if (playAutomatically_ && !defaultClip_.empty()) Play(defaultClip_);
}

void Animation::LateUpdate() {
  if (playing_ == nullptr) return;
  Redraw::Request();  // every frame of a clip is drawn, held poses included
  // A clip started this frame stays on its first pose until the next one.
  if (Time::FrameCount() == startedFrame_) return;
  Advance(Time::DeltaTime());
}

// Clearing the clip here means enabling the component again does not resume it; it plays again
// through automatic play or a new Play call.
void Animation::OnDisable() { Stop(); }

void Animation::Apply(const AnimationClip& clip, float time) {
  const AnimationSample sample = clip.Sample(time);
  Transform& transform = GetTransform();
  auto set = [&](AnimatedProperty property, float& target) {
    if (std::optional<float> value = sample.Get(property)) target = *value;
  };
  // The current vector is read first and written back whole, so axes without a curve keep their
  // values. A clip with no position curve skips the write altogether, leaving position to other
  // code.
  if (sample.Get(AnimatedProperty::PositionX) || sample.Get(AnimatedProperty::PositionY) ||
      sample.Get(AnimatedProperty::PositionZ)) {
    Vector3 position = transform.LocalPosition();
    set(AnimatedProperty::PositionX, position.x);
    set(AnimatedProperty::PositionY, position.y);
    set(AnimatedProperty::PositionZ, position.z);
    transform.SetLocalPosition(position);
  }
  if (sample.Get(AnimatedProperty::ScaleX) || sample.Get(AnimatedProperty::ScaleY) ||
      sample.Get(AnimatedProperty::ScaleZ)) {
    Vector3 scale = transform.LocalScale();
    set(AnimatedProperty::ScaleX, scale.x);
    set(AnimatedProperty::ScaleY, scale.y);
    set(AnimatedProperty::ScaleZ, scale.z);
    transform.SetLocalScale(scale);
  }
  if (std::optional<float> angle = sample.Get(AnimatedProperty::RotationZ)) {
    Vector3 euler = transform.LocalEulerAngles();
    euler.z = *angle;
    transform.SetLocalEulerAngles(euler);
  }
  if (std::optional<float> alpha = sample.Get(AnimatedProperty::Alpha)) {
    const float value = std::clamp(*alpha, 0.0f, 1.0f);
    // The alpha target takes precedence; the CanvasGroup is looked up when no target is set.
    if (alphaTarget_) alphaTarget_(value);
    else if (CanvasGroup* group = GetComponent<CanvasGroup>()) group->alpha = value;
  }
}

}  // namespace engine
