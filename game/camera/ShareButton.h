#pragma once
// ShareButton: the camera button. It hides the scene's menus, has the helper photograph
// the screen and store the picture, brings the menus back and offers to share it.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/camera/AndroidActivityHelper.h"

namespace game {

class PluginReceiver;

class ShareButton : public engine::Component {
 public:
  engine::Ref<PluginReceiver> receiver;

  void Setup(std::function<void()> BeforeUseCamera, std::function<void()> AfterUseCamera);
  void Share();

 protected:
  void Awake() override;

 private:
  void OnShotComplete(const AndroidActivityHelper::ShotResult& result);
};

}  // namespace game
