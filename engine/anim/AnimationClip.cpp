/*
 * Holds one keyframe curve per animated property and samples them at a given time. SetCurve cleans
 * and sorts the keys and updates the clip length; Evaluate relies on that order for its binary
 * search, and Sample gathers the values of all properties, leaving those without keys empty.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationClip::AnimationClip(std::string name, Wrap wrap) : name_(std::move(name)), wrap_(wrap) {}

AnimationClip& AnimationClip::SetCurve(AnimatedProperty property, std::vector<Keyframe> keys) {
  // A NaN time would break the ordering that the sort and the search depend on.
  std::erase_if(keys, [](const Keyframe& key) {
    return !std::isfinite(key.time) || !std::isfinite(key.value) || key.time < 0.0f;
  });
  // Stable, so keys at the same time keep the order given and can form a jump.
  std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  curves_[static_cast<int>(property)] = std::move(keys);
  // Recomputed from zero, since the replaced curve may have been the longest.
  length_ = 0;
  for (const std::vector<Keyframe>& curve : curves_)
    if (!curve.empty()) length_ = std::max(length_, curve.back().time);
  return *this;
}

const std::vector<Keyframe>& AnimationClip::Curve(AnimatedProperty property) const {
  return curves_[static_cast<int>(property)];
}

std::optional<float> AnimationClip::Evaluate(AnimatedProperty property, float time) const {
  const std::vector<Keyframe>& keys = Curve(property);
  if (keys.empty()) return std::nullopt;
  if (!(time > keys.front().time)) return keys.front().value;  // also catches NaN
  if (time >= keys.back().time) return keys.back().value;
  // The stretch whose start key is the last one at or before `time`.
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
  const Keyframe& from = *(next - 1);
  const Keyframe& to = *next;
  const float span = to.time - from.time;  // > 0: upper_bound skipped keys at equal times
  const float eased = ApplyEase(from.ease, (time - from.time) / span);
  // Between keys (1 s, 10) and (3 s, 20), time 2 gives a fraction of 0.5; if the ease leaves it at
  // 0.5, the result is 15.
  return from.value + (to.value - from.value) * eased;
}

AnimationSample AnimationClip::Sample(float time) const {
  // A time exactly equal to the length is not wrapped, so it samples the last pose instead of the
  // first.
  if (wrap_ == Wrap::Loop && length_ > 0.0f && time > length_) time = std::fmod(time, length_);
  AnimationSample sample;
  for (int i = 0; i < kAnimatedPropertyCount; ++i) sample.values[i] = Evaluate(static_cast<AnimatedProperty>(i), time);
  return sample;
}

}  // namespace engine
