#pragma once
// LanguagePopupScreen: the templates of the language popup and of its language buttons.

namespace game {

void RegisterLanguagePopupScreen();

}  // namespace game
