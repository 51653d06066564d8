#pragma once
// GoldenTime: the golden-time badge. It shows the multiplier ("x 8") and the seconds
// left, and its own image, drawn filled, drains with the time left. When the time has run
// out it runs CompleteAction every frame until that hides the badge.
//
// The countdown adds up game time in double precision and ends in the frame in which
// 1 / speed seconds (20 by default) have passed, whatever the frame times were.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class GoldenTime : public engine::Component {
 public:
  engine::Ref<engine::Image> image;  // found on the badge's object when it starts
  float speed = 0.05f;                // fill drained per second
  bool isStart = false;
  bool isEnd = false;
  std::function<void()> CompleteAction;
  engine::Ref<engine::Text> label;    // the first text below the badge, found when it starts
  // The seconds left ("12 s"); set by the scene, may be empty.
  engine::Ref<engine::Text> secondsLabel;

  // StartCountDown: "x " + extra, full fill, counting. The caller shows the badge first.
  void StartCountDown(int extra);

  // Fill: the fraction of golden time left (the image's fill amount).
  float Fill() const { return fill; }
  // SecondsLeft: whole seconds left, rounded up; 0 once run out.
  int SecondsLeft() const;
  float Duration() const { return speed > 0 ? 1.0f / speed : 0.0f; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void ShowFill();

  double elapsed = 0;
  float fill = 1;
  int shownSeconds = -1;
};

}  // namespace game
