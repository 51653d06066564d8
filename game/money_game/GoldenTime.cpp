#include "game/money_game/GoldenTime.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Placeholders.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localization/ScreenLabels.h"

namespace game {
namespace {
// Frame times are floats summed into a double: allow their rounding, so that 1200 frames
// of 1/60 s make the 20 s they were meant to.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

void GoldenTime::Start() {
  if (!image) image = GetComponent<engine::Image>();
  if (!label) label = GetGameObject().GetComponentInChildren<engine::Text>(true);
  fill = 1;
  ShowFill();
  // A countdown started before the badge's first frame keeps it on screen.
  if (!isStart) GetGameObject().SetActive(false);
}

void GoldenTime::StartCountDown(int extra) {
  if (engine::Text* text = label.Get()) text->SetText("x " + std::to_string(extra));
  isEnd = false;
  elapsed = 0;
  fill = 1;
  isStart = true;
  shownSeconds = -1;
  ShowFill();
}

int GoldenTime::SecondsLeft() const {
  if (!isStart) return 0;
  const double left = static_cast<double>(Duration()) - elapsed;
  return left <= kTimeEpsilon ? 0 : static_cast<int>(std::ceil(left - kTimeEpsilon));
}

void GoldenTime::Update() {
  if (isStart) {
    elapsed += engine::Time::DeltaTime();
    const double duration = Duration();
    fill = duration > 0 ? static_cast<float>(1.0 - elapsed / duration) : 0.0f;
    if (elapsed + kTimeEpsilon >= duration) {
      fill = 0;
      isStart = false;
      isEnd = true;
    }
    ShowFill();
  }
  if (isEnd && CompleteAction) CompleteAction();
}

void GoldenTime::ShowFill() {
  if (engine::Image* fillImage = image.Get()) fillImage->SetFillAmount(fill);
  const int seconds = SecondsLeft();
  if (seconds == shownSeconds) return;
  shownSeconds = seconds;
  if (engine::Text* text = secondsLabel.Get())
    text->SetText(engine::ReplacePlaceholders(ScreenLabel("{0} s"), {std::to_string(seconds)}));
}

}  // namespace game
