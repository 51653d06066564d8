/*
 * Passes each call to the runtime that is current at that moment, making a bare one if none
 * exists. Builders registered here therefore belong to one runtime, unlike templates, which the
 * whole process shares.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Runtime.h"

namespace engine {

void SceneManager::RegisterScene(const std::string& name, std::function<void()> builder) {
  Runtime::Current().RegisterScene(name, std::move(builder));
}

bool SceneManager::HasScene(const std::string& name) { return Runtime::Current().HasScene(name); }

void SceneManager::LoadSceneAsync(const std::string& name) { Runtime::Current().LoadSceneAsync(name); }

void SceneManager::ReloadActiveScene() {
  Runtime& runtime = Runtime::Current();
  runtime.LoadSceneAsync(runtime.ActiveSceneName());
}

const std::string& SceneManager::GetActiveSceneName() { return Runtime::Current().ActiveSceneName(); }

}  // namespace engine
