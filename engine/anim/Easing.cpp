/*
 * Turns a clamped fraction of a key-frame stretch into an eased one, with a stateless formula for
 * each curve.
 */
#include "engine/anim/Easing.h"

#include <algorithm>

namespace engine {

float ApplyEase(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::EaseIn: return t * t * t;
    case Ease::EaseOut: {
      const float u = 1.0f - t;
      return 1.0f - u * u * u;
    }
    case Ease::EaseInOut:
      if (t < 0.5f) return 4.0f * t * t * t;
      {
        const float u = -2.0f * t + 2.0f;
        // Mirrors the first half; both formulas give 0.5 at t = 0.5, so the halves meet without a
        // jump.
        return 1.0f - u * u * u / 2.0f;
      }
    case Ease::BackOut: {
      // The usual "back" constant: a peak of about 1.1 near 60 % of the way.
      constexpr float c1 = 1.70158f;
      constexpr float c3 = c1 + 1.0f;
      const float u = t - 1.0f;
      // At t = 0, u is -1 and the sum is 1 - c3 + c1 = 0.
      return 1.0f + c3 * u * u * u + c1 * u * u;
    }
    case Ease::Step: return t >= 1.0f ? 1.0f : 0.0f;
  }
  return t;
}

}  // namespace engine
