#include "game/shop/ShopController.h"

#include <any>
#include <system_error>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/SaveManager.h"
#include "game/localization/LocalizeTerms.h"
#include "game/ui/CommonPopup.h"

namespace game {

void ShopController::Start() {
  GreetOnFirstVisit();
  // Page 0 stays in view, matching the default currentIndex; the others are parked far to the
  // left, keeping their y and z.
  for (std::size_t i = 1; i < list.size(); ++i) {
    if (engine::Animation* page = list[i].Get()) {
      const engine::Vector3 at = page->GetTransform().LocalPosition();
      page->GetTransform().SetLocalPosition({kOutOfView, at.y, at.z});
    }
  }
  if (onPageChanged) onPageChanged(currentIndex);
}

void ShopController::GreetOnFirstVisit() {
  if (SaveManager::LoadIdInt(firstTimeAccessKey, 0) != 0) return;
  // Its button closes through the service, so a message that came meanwhile (the internet
  // message of a shop opened offline) is shown next rather than left in the queue.
  std::vector<ButtonElement> close{
      ButtonElement(LocalizeTerms::Instance().Close(), [](const std::any&) { CommonPopup::Instance().Close(); })};
  CommonPopup::Instance().Show(LocalizeTerms::Instance().ShopFirstMessage(), std::move(close), nullptr);
  try {
    SaveManager::SaveIdInt(firstTimeAccessKey, 1);
  } catch (const std::system_error& error) {
    // Greeting again next time is all this costs.
    engine::LogWarning(std::string("The shop's first visit could not be stored: ") + error.what());
  }
}

// With three pages, page 0 wraps to page 2. The old page leaves to the right and the new one
// enters from the left.
void ShopController::OnLeft() {
  const int count = static_cast<int>(list.size());
  ChangePage(currentIndex - 1 < 0 ? count - 1 : currentIndex - 1, false);
}

void ShopController::OnRight() {
  const int count = static_cast<int>(list.size());
  ChangePage(currentIndex + 1 >= count ? 0 : currentIndex + 1, true);
}

// With an empty list OnLeft passes -1, so the size test must come before any indexing.
void ShopController::ChangePage(int newIndex, bool leaveToLeft) {
  // One page has nowhere to go.
  if (isLockAnimation || list.size() < 2) return;
  isLockAnimation = true;
  LeaveScreen(list[static_cast<std::size_t>(currentIndex)].Get(), leaveToLeft);
  currentIndex = newIndex;
  // A page that is still moving gets no clip and so no wait: nothing would ever clear
  // the lock, and the carousel would be stuck for good.
  if (!EnterScreen(list[static_cast<std::size_t>(newIndex)].Get(), !leaveToLeft)) isLockAnimation = false;
  if (onPageChanged) onPageChanged(currentIndex);
}

void ShopController::LeaveScreen(engine::Animation* panel, bool toLeft) {
  if (panel == nullptr || panel->IsPlaying()) return;
  panel->Play(toLeft ? "FromCenterToLeft" : "FromCenterToRight");
}

// Here toLeft names the side the page comes from, while in LeaveScreen it names the side it goes
// to; hence the negated flag in ChangePage.
bool ShopController::EnterScreen(engine::Animation* panel, bool toLeft) {
  if (panel == nullptr || panel->IsPlaying()) return false;
  panel->Play(toLeft ? "LeftToCenter" : "RightToCenter");
  StartRoutine(WaitForAnimationToFinish(panel, [this] { isLockAnimation = false; }, 0));
  return true;
}

}  // namespace game
