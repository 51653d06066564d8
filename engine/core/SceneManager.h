#pragma once
// SceneManager: the game's door to scenes. Scenes are builders registered by name; one
// scene is loaded at a time, plus the objects kept across loads.

#include <functional>
#include <string>

namespace engine {

class SceneManager {
 public:
  // RegisterScene: `builder` makes the scene's root objects when the scene loads. A second
  // registration under the same name replaces the first. Objects the builder makes wake up
  // (Awake, OnEnable) only after it returned, so it may wire references in any order.
  // An exception escaping the builder is logged and the current scene stays.
  static void RegisterScene(const std::string& name, std::function<void()> builder);
  static bool HasScene(const std::string& name);

  // LoadSceneAsync: the current scene keeps running to the end of this frame; then the new
  // one is built and replaces it. An unknown name is logged and changes nothing. A later
  // request in the same frame replaces an earlier one.
  static void LoadSceneAsync(const std::string& name);
  // ReloadActiveScene: LoadSceneAsync of the active scene's name.
  static void ReloadActiveScene();
  // GetActiveSceneName: the loaded scene's name; empty before the first load.
  static const std::string& GetActiveSceneName();
};

}  // namespace engine
