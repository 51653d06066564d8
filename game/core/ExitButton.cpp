/*
 * Quits the application on request and deactivates its own object on waking.
 */
#include "game/core/ExitButton.h"

#include "engine/platform/Application.h"

namespace game {

void ExitButton::OnExitApp() { engine::Application::Quit(); }

void ExitButton::Awake() { GetGameObject().SetActive(false); }

}  // namespace game
