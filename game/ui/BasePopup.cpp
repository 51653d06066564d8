/*
 * Shows a popup once and takes it down once. ShowWithAnimation lists it on OverlayStack and plays
 * the show clip; OnClose takes it off, plays the close clip and destroys the object from the
 * routine that waits for that clip. OnDestroy clears the entry too, for a popup destroyed without
 * OnClose.
 */
#include "game/ui/BasePopup.h"

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "game/core/ExtensionMethods.h"
#include "game/ui/OverlayStack.h"

namespace game {

engine::GameObject* BasePopup::Instantiate(const std::string& resourcePath) {
  return engine::Templates::Instantiate(resourcePath, nullptr);
}

void BasePopup::DestroyWithoutPopup(engine::GameObject* object, const std::string& resourcePath) {
  engine::LogError("the template at '" + resourcePath + "' is not the popup asked for");
  engine::Object::Destroy(object);
}

void BasePopup::JustShow(const std::string& path) {
  if (BasePopup* popup = Create<BasePopup>(path)) popup->ShowWithAnimation(nullptr);
}

void BasePopup::OnDestroy() { OverlayStack::Closed(*this); }

void BasePopup::ShowWithAnimation(std::function<void()> afterAnimationAction) {
  OverlayStack::Opened(*this, [this] {
    if (backAction)
      backAction();
    else
      OnClose();
  });
  AnimationTransition(showAnimationName);
  StartRoutine(WaitForAnimationToFinish(panelAnimation.Get(), std::move(afterAnimationAction), 0));
}

void BasePopup::OnClose() {
  if (isLockForClosing) return;
  // Set before anything else, so a second press during the close clip cannot run closeCallback
  // twice.
  isLockForClosing = true;
  OverlayStack::Closed(*this);
  AnimationTransition(closeAnimationName);
  StartRoutine(WaitForAnimationToFinish(
      panelAnimation.Get(),
      [this] {
        if (closeCallback) closeCallback();
        engine::Object::Destroy(&GetGameObject());
      },
      0));
}

void BasePopup::AnimationTransition(const std::string& animationName) {
  engine::Animation* player = panelAnimation.Get();
  if (player == nullptr) return;
  // Unlike a panel, a popup may be closed while its show clip still plays; the close clip takes
  // over.
  if (player->IsPlaying()) player->Stop();
  player->Play(animationName);
}

}  // namespace game
