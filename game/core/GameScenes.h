#pragma once
// GameScenes: the scenes of the game, each built by its own function, and the screen
// templates they and their popups are made from. app/main.cpp calls RegisterGameScenes()
// once, before the first scene loads.

namespace game {

// RegisterGameScenes: registers every scene builder and screen template of the game.
// Calling it again registers the same builders again (harmless).
void RegisterGameScenes();

// One builder per scene; each makes the scene's root objects.
void BuildSplashScene();
void BuildTitleScene();

}  // namespace game
