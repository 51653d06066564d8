#pragma once
// ShopController: the shop scene's sideways carousel of pages (items, packs, gacha). Only
// one page change runs at a time; the arrows wrap round both ways. On the first visit of
// the shop it greets the player once.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animation;
}

namespace game {

class ShopController : public engine::Component {
 public:
  static constexpr const char* firstTimeAccessKey = "kFirstTimeAccessKey";
  static constexpr float kOutOfView = -10000;

  // One animation player per page, in carousel order (set by the scene).
  std::vector<engine::Ref<engine::Animation>> list;
  int currentIndex = 0;
  bool isLockAnimation = false;
  // Told of the page in view after each change (the scene's title and dots).
  std::function<void(int index)> onPageChanged;

  void OnLeft();
  void OnRight();
  void LeaveScreen(engine::Animation* panel, bool toLeft);
  // EnterScreen: true when the entering clip was started (and with it the wait that
  // clears the lock).
  bool EnterScreen(engine::Animation* panel, bool toLeft);

 protected:
  void Start() override;

 private:
  void ChangePage(int newIndex, bool leaveToLeft);
  static void GreetOnFirstVisit();
};

}  // namespace game
