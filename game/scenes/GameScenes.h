#pragma once
// GameScenes: the composition root of the game. It stands above every subsystem: it
// registers the scenes, each built by its own function, the screen templates they and
// their popups are made from, and the game's services. app/main.cpp calls
// RegisterGameScenes() once, before the first scene loads.

namespace game {

// RegisterGameScenes: registers every scene builder and screen template of the game.
// Calling it again registers the same builders again (harmless).
void RegisterGameScenes();

// One builder per scene; each makes the scene's root objects.
void BuildSplashScene();
void BuildTitleScene();

}  // namespace game
