/*
 * Deactivates its own game object at start when isAndroidOff is set.
 */
#include "game/core/PlatformControl.h"

#include "engine/core/GameObject.h"

namespace game {

void PlatformControl::Start() {
  if (isAndroidOff) GetGameObject().SetActive(false);
}

}  // namespace game
