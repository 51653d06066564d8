#pragma once
// TitleScreen: the template of the title scene ("Title/TitleScreen"): logo, play button,
// the more-apps strip and the buttons for language, options, privacy and exit.

namespace game {

void RegisterTitleScreen();

}  // namespace game
