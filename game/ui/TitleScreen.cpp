/*
 * Builds the title screen from the interface kit and registers the builder under a template name,
 * so the screen can be made by that name once RegisterTitleScreen has run.
 */
#include "game/ui/TitleScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SceneControl.h"
#include "game/ui/UiFactory.h"

namespace game {
namespace {

void OnGamePlay() { SceneControl::Instance()->GotoScene("GamePlay"); }

engine::GameObject* BuildTitleScreen(engine::GameObject* parent) {
  engine::GameObject* canvas = ui::NewCanvas("Canvas", 0, parent);
  ui::NewBackground(canvas, "UI/Backgrounds/title");
  ui::NewImage(canvas, "Logo", "logo", {0, 420});
  // The empty size leaves the button at its sprite's native size; a press switches to the GamePlay
  // scene.
  engine::Button* play = ui::NewButton(canvas, "PlayButton", "button_wide_pink", {0, -260}, {}, OnGamePlay);
  ui::NewText(&play->GetGameObject(), "Label", "Play", 72, {0, 0}, {700, 130}, ui::kWhite);
  return canvas;
}

}  // namespace

void RegisterTitleScreen() { engine::Templates::Register("Title/TitleScreen", BuildTitleScreen); }

}  // namespace game
