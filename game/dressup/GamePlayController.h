#pragma once
// GamePlayController: the "GamePlay" scene's own controller — what the camera hides and
// brings back, and the three ways out: the shop, the money game and the photo booth.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class ShareButton;

class GamePlayController : public engine::Component {
 public:
  engine::Ref<ShareButton> shareButton;
  std::vector<engine::Ref<engine::GameObject>> buttons;

  void OnPurchase() { GoTo("Shop"); }
  void OnMoney() { GoTo("Money"); }
  void OnRoom() { GoTo("PhotoBooth"); }

 protected:
  void Start() override;

 private:
  void ActiveMenu(bool state);
  void GoTo(const std::string& scene);
};

}  // namespace game
