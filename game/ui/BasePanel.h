#pragma once
// BasePanel: a sliding panel that lives inside a screen and is shown and hidden again and
// again (the item choice panel, the avatar slot panel, the photo booth's panels).
// Hidden means inactive, which also stops its routines.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Animation;
class GameObject;
class ScrollRect;
}  // namespace engine

namespace game {

class BasePanel : public engine::Component {
 public:
  engine::Ref<engine::Animation> panelAnimation;
  engine::Ref<engine::GameObject> container;
  engine::Ref<engine::ScrollRect> scrollRect;
  std::string closeAnimationName = "SlideDown";
  std::string showAnimationName = "SlideUp";

  // Where a panel waits, below the visible area, before its show clip brings it in.
  static constexpr engine::Vector3 initPositionForSlideAnimation{0, -2000, 1};

  // What the back key does while the panel is on screen: its close button's action
  // (Close when empty).
  std::function<void()> backAction;

  // Close: hides the panel with its close clip (a close button's target).
  void Close();

 protected:
  void OnDisable() override;

  // ShowPanel: activates the panel, then plays the show clip; `action` runs when it ends.
  void ShowPanel(std::function<void()> action);
  // ClosePanel: plays the close clip; when it ends `action` runs, then the panel hides.
  void ClosePanel(std::function<void()> action);
  // AnimationTransition: while a clip plays nothing happens at all (the callback is
  // dropped); otherwise the clip plays and `completeCallback` runs once it has ended.
  void AnimationTransition(const std::string& animationName, std::function<void()> completeCallback);
};

}  // namespace game
