#pragma once
// SceneControl: the one place that changes scenes forward and back. It remembers the
// scenes the player came through, so a back action returns to the previous one.

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class SceneControl : public engine::Component {
 public:
  // Instance: the navigation component, made on first use on a hidden object named
  // "SceneControl" that survives scene loads.
  static SceneControl* Instance();

  // GotoScene: loads `sceneName`, remembering the current scene unless it is "Splash" or
  // the named scene does not exist (the engine logs that and nothing changes).
  void GotoScene(const std::string& sceneName);
  // Back: returns to the most recently remembered scene, or to "Title" when none is.
  void Back();

  // The remembered scenes, oldest first; the last one is where Back goes.
  const std::vector<std::string>& SceneOrder() const { return sceneOrder; }

 private:
  std::vector<std::string> sceneOrder;
};

}  // namespace game
