#pragma once
// ScreenLabels: the short button labels of the dress-up screen that the term tables do not
// carry (the tool buttons and the menu names), in the current display language.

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
