/*
 * Starts a routine that waits for the intro animation and then goes to the Title scene.
 */
#include "game/title/Splash.h"

#include "engine/anim/Animation.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/SceneControl.h"

namespace game {

void Splash::Start() {
  StartRoutine(WaitForAnimationToFinish(splashAnimation.Get(), [] { SceneControl::Instance()->GotoScene("Title"); }, 0));
}

}  // namespace game
