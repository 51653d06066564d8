#include "game/ui/BasePanel.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "game/core/ExtensionMethods.h"

namespace game {

void BasePanel::Close() { ClosePanel(nullptr); }

void BasePanel::ShowPanel(std::function<void()> action) {
  GetGameObject().SetActive(true);
  AnimationTransition(showAnimationName, std::move(action));
}

void BasePanel::ClosePanel(std::function<void()> action) {
  AnimationTransition(closeAnimationName, [this, action = std::move(action)] {
    if (action) action();
    GetGameObject().SetActive(false);
  });
}

void BasePanel::AnimationTransition(const std::string& animationName, std::function<void()> completeCallback) {
  engine::Animation* player = panelAnimation.Get();
  if (player != nullptr && player->IsPlaying()) return;
  if (player != nullptr) player->Play(animationName);
  if (completeCallback) StartRoutine(WaitForAnimationToFinish(player, std::move(completeCallback), 0));
}

}  // namespace game
