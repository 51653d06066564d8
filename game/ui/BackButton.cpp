#include "game/ui/BackButton.h"

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/core/SceneControl.h"
#include "game/ui/OverlayStack.h"

namespace game {
namespace {
// Several back buttons may be on screen (a popup over a screen); one key press is one back.
std::int64_t lastKeyFrame = -1;
}  // namespace

void BackButton::OnBack() { SceneControl::Instance()->Back(); }

void BackButton::Awake() {
  if (auto* button = GetComponent<engine::Button>()) button->onClick.AddPersistentListener([this] { OnBack(); });
}

void BackButton::Update() {
  if (!engine::Input::GetKeyDown(engine::KeyCode::Escape) && !engine::Input::GetKeyDown(engine::KeyCode::Back)) return;
  const std::int64_t frame = engine::Time::FrameCount();
  if (frame == lastKeyFrame) return;
  if (OverlayStack::CloseTopmost()) {
    lastKeyFrame = frame;
    return;
  }
  auto* button = GetComponent<engine::Button>();
  if (!leavesScreen || button == nullptr || !button->IsInteractable()) return;
  lastKeyFrame = frame;
  button->Press();
}

}  // namespace game
