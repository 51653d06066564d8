#pragma once
// ScreenLabels: the texts of the dress-up screen that the term tables do not carry (the
// tool buttons, the menu names, the save and photo failures), in the display language.

#include <string>
#include <string_view>

#include "game/localization/DisplayLanguage.h"

namespace game {

// ScreenLabel: the label for its English text in the current language; the English text
// itself when the label is unknown or the language has none.
std::string ScreenLabel(std::string_view english);
// ScreenLabel: the same for a given language.
std::string ScreenLabel(std::string_view english, DisplayLanguage language);

}  // namespace game
