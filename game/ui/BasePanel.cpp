/*
 * Plays a panel's show and close clips and keeps its OverlayStack entry in step with them. Both
 * ways go through AnimationTransition, which refuses a request while a clip runs, so a running
 * clip is not cut short by another. The panel stays active until the close clip has ended.
 */
#include "game/ui/BasePanel.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "game/core/ExtensionMethods.h"
#include "game/ui/OverlayStack.h"

namespace game {

void BasePanel::Close() { ClosePanel(nullptr); }

void BasePanel::OnDisable() { OverlayStack::Closed(*this); }

void BasePanel::ShowPanel(std::function<void()> action) {
  GetGameObject().SetActive(true);
  OverlayStack::Opened(*this, [this] {
    if (backAction)
      backAction();
    else
      Close();
  });
  AnimationTransition(showAnimationName, std::move(action));
}

void BasePanel::ClosePanel(std::function<void()> action) {
  // A request during a clip is dropped (see AnimationTransition): the panel then stays
  // open, and on the stack.
  const engine::Animation* player = panelAnimation.Get();
  // Tested before AnimationTransition, which starts the close clip: afterwards IsPlaying would be
  // true and the entry would stay listed.
  if (player == nullptr || !player->IsPlaying()) OverlayStack::Closed(*this);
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
