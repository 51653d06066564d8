/*
 * Eases the object's world rotation toward the angle of the latest drag movement.
 */
#include "game/photo_booth/TouchRotateObject.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void TouchRotateObject::OnDrag(engine::PointerEventData& data) {
  // No movement has no direction; atan2 would give 0 and turn the object toward it.
  if (data.delta.x == 0 && data.delta.y == 0) return;
  const float target = std::atan2(data.delta.y, data.delta.x) * kRadiansToDegrees;
  engine::Transform& t = GetTransform();
  t.SetWorldRotationZ(engine::LerpAngle(t.WorldRotationZ(), target, engine::Time::DeltaTime() * kTurnRate));
}

}  // namespace game
