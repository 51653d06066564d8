#pragma once
// BasePopup: a popup made from a screen template when needed. It grows in with its show
// clip and, once closed, runs closeCallback and destroys itself; it is never reused.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Animation;
class ScrollRect;
}  // namespace engine

namespace game {

class BasePopup : public engine::Component {
 public:
  engine::Ref<engine::Animation> panelAnimation;
  // Runs once, after the close clip and just before the popup is destroyed; may be empty.
  std::function<void()> closeCallback;
  engine::Ref<engine::ScrollRect> scrollRect;
  std::string closeAnimationName = "ScaleIn";
  std::string showAnimationName = "ScaleOut";
  bool isLockForClosing = false;
  // What the back key does while the popup is on screen: its close button's action
  // (OnClose when empty).
  std::function<void()> backAction;

  static constexpr engine::Vector3 initPositionForSlideAnimation{0, -2000, 1};

  // Create: a new instance of the popup template at `resourcePath` in the current scene,
  // visible as the template made it and not animated yet; its T, or null (logged) when
  // there is no such template or its root has no T (the popup component sits on the root).
  template <class T>
  static T* Create(const std::string& resourcePath) {
    engine::GameObject* object = Instantiate(resourcePath);
    if (object == nullptr) return nullptr;
    T* popup = object->GetComponent<T>();
    if (popup == nullptr) DestroyWithoutPopup(object, resourcePath);
    return popup;
  }
  // JustShow: makes the popup at `path` and shows it; for popups that need no data.
  static void JustShow(const std::string& path);

  // OnClose: plays the close clip once (later requests are ignored), then runs
  // closeCallback and destroys the popup.
  void OnClose();

 protected:
  void OnDestroy() override;
  // ShowWithAnimation: plays the show clip; `afterAnimationAction` runs once it has ended.
  void ShowWithAnimation(std::function<void()> afterAnimationAction);
  // AnimationTransition: stops a running clip, then plays the named one.
  void AnimationTransition(const std::string& animationName);

 private:
  static engine::GameObject* Instantiate(const std::string& resourcePath);
  static void DestroyWithoutPopup(engine::GameObject* object, const std::string& resourcePath);
};

}  // namespace game
