#pragma once
// AnimationClip: named key-frame curves over an object's local position, scale, z rotation
// and colour alpha. A clip only describes; the Animation component plays it. Times are
// seconds from the clip's start; values are canvas units, scale factors, degrees, 0..1.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Easing.h"

namespace engine {

enum class AnimatedProperty { PositionX, PositionY, PositionZ, ScaleX, ScaleY, ScaleZ, RotationZ, Alpha };
inline constexpr int kAnimatedPropertyCount = 8;

// Keyframe: the value at a time, and the easing of the stretch that follows it.
struct Keyframe {
  float time = 0;
  float value = 0;
  Ease ease = Ease::Linear;
};

// AnimationSample: the value of each property the clip animates at one moment; the
// properties it does not animate are empty and stay as they are on the object.
struct AnimationSample {
  std::array<std::optional<float>, kAnimatedPropertyCount> values;
  std::optional<float> Get(AnimatedProperty property) const { return values[static_cast<int>(property)]; }
};

class AnimationClip {
 public:
  enum class Wrap {
    Once,  // plays to the end, holds the last values, then stops
    Loop,  // starts over until stopped
  };

  explicit AnimationClip(std::string name, Wrap wrap = Wrap::Once);

  const std::string& Name() const { return name_; }
  Wrap WrapMode() const { return wrap_; }
  // Length: the time of the last key of any curve; 0 for a clip without keys.
  float Length() const { return length_; }

  // SetCurve: the keys of one property, replacing an earlier curve of it. Keys are sorted
  // by time (a stable sort: keys at one time keep their order, giving a jump); keys with
  // a negative or non-finite time or a non-finite value are dropped. An empty list
  // removes the curve. Returns *this for chaining.
  AnimationClip& SetCurve(AnimatedProperty property, std::vector<Keyframe> keys);
  // Curve: the keys of a property (empty when it is not animated).
  const std::vector<Keyframe>& Curve(AnimatedProperty property) const;

  // Evaluate: one curve at `time` (clamped to the curve's first and last key). Nothing
  // when the property is not animated.
  std::optional<float> Evaluate(AnimatedProperty property, float time) const;
  // Sample: every curve at `time`. For a looping clip the time wraps around the length.
  AnimationSample Sample(float time) const;

 private:
  std::string name_;
  Wrap wrap_;
  float length_ = 0;
  std::array<std::vector<Keyframe>, kAnimatedPropertyCount> curves_;
};

}  // namespace engine
