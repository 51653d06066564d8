#pragma once
// PluginReceiver: carries a scene's actions around a photo — beforeAction hides the menus
// and the banner, afterAction brings them back.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class PluginReceiver : public engine::Component {
 public:
  static constexpr const char* kObjectName = "PluginListenerObject";

  std::function<void()> afterAction;
  std::function<void()> beforeAction;

  void ShareScreenShotComplete(const std::string& state);
  void Share();

 protected:
  void Start() override;

 private:
  engine::Routine WaitToTakeScreenShot();
};

}  // namespace game
