/*
 * Runs a scene's actions around a photo: Share calls beforeAction at once, and afterAction follows
 * from ShareScreenShotComplete or, in the editor, from the routine half a second later.
 */
#include "game/camera/PluginReceiver.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"

namespace game {

void PluginReceiver::Start() { GetGameObject().SetName(kObjectName); }

void PluginReceiver::ShareScreenShotComplete(const std::string& /*state*/) {
  if (afterAction) afterAction();
}

void PluginReceiver::Share() {
  if (beforeAction) beforeAction();
  StartRoutine(WaitToTakeScreenShot());
}

engine::Routine PluginReceiver::WaitToTakeScreenShot() {
  co_await engine::WaitSeconds{0.5f};
  if (engine::Application::IsEditor() && afterAction) afterAction();
}

}  // namespace game
