/*
 * Measures how the distance and direction between two pointers changed since the stored pair. Each
 * call with two pointers stores them before deciding, so a rejected frame still becomes the next
 * baseline.
 */
#include "game/photo_booth/TwoFingerGesture.h"

#include <cmath>

namespace game {
namespace {
// Fingers closer than this (canvas units) give no usable distance or direction.
constexpr float kMinSpan = 20.0f;
constexpr float kDegreesPerRadian = 57.29578f;
}  // namespace

std::optional<TwoFingerGesture::Change> TwoFingerGesture::Update(const std::vector<engine::PointerState>& pointers) {
  if (pointers.size() < 2) {
    tracking = false;
    return std::nullopt;
  }
  const engine::PointerState& a = pointers[0];
  const engine::PointerState& b = pointers[1];
  const bool samePair = tracking && a.id == firstId && b.id == secondId;
  // Has to be read before the fields are overwritten below.
  const engine::Vector2 before = lastSecond - lastFirst;
  const engine::Vector2 now = b.position - a.position;
  tracking = true;
  firstId = a.id;
  secondId = b.id;
  lastFirst = a.position;
  lastSecond = b.position;
  if (!samePair || before.Length() < kMinSpan || now.Length() < kMinSpan) return std::nullopt;
  Change change;
  // Fingers 100 apart that move to 150 give 1.5; the kMinSpan test above keeps the divisor well
  // away from zero.
  change.scale = now.Length() / before.Length();
  change.turnDegrees =
      engine::DeltaAngle(std::atan2(before.y, before.x) * kDegreesPerRadian, std::atan2(now.y, now.x) * kDegreesPerRadian);
  if (change.scale == 1 && change.turnDegrees == 0) return std::nullopt;
  return change;
}

}  // namespace game
