#pragma once
// The scenes the application runs until the game registers its own screens: a splash that
// moves on to "Title" after a moment, and a plain title with the game's name and a play
// button that leads nowhere yet.

namespace app {

void RegisterPlaceholderScenes();

}  // namespace app
