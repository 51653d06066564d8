#include "game/core/SceneControl.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"

namespace game {

SceneControl* SceneControl::Instance() { return engine::Singleton<SceneControl>::Instance("SceneControl"); }

void SceneControl::GotoScene(const std::string& sceneName) {
  const std::string& current = engine::SceneManager::GetActiveSceneName();
  // A scene this build does not have is refused by the engine and the player stays; the
  // stack must not remember a move that never happened.
  if (current != "Splash" && engine::SceneManager::HasScene(sceneName)) sceneOrder.push_back(current);
  engine::SceneManager::LoadSceneAsync(sceneName);
}

void SceneControl::Back() {
  if (!sceneOrder.empty()) {
    std::string previous = std::move(sceneOrder.back());
    sceneOrder.pop_back();
    engine::SceneManager::LoadSceneAsync(previous);
    return;
  }
  engine::SceneManager::LoadSceneAsync("Title");
  sceneOrder.clear();
}

}  // namespace game
