#pragma once
// ScreenLabels: the texts of the dress-up screen and the photo booth that the term tables
// do not carry (the tool buttons, the menu names, the save and photo failures, the room's
// limits, the house ads' words), in the display language.

#include <span>
#include <string>
#include <string_view>

#include "game/localization/DisplayLanguage.h"

namespace game {

// One label in the three display languages.
struct ScreenLabelText {
  std::string_view english, japanese, thai;
};

// The dress-up screen's and the photo booth's labels (ScreenLabels.cpp).
std::span<const ScreenLabelText> DressupScreenLabels();
// The shop's, the gacha's and the money popups' labels (ShopScreenLabels.cpp).
std::span<const ScreenLabelText> ShopScreenLabels();
// The money game's labels (MoneyScreenLabels.cpp).
std::span<const ScreenLabelText> MoneyScreenLabels();
// The house ads' words (AdScreenLabels.cpp).
std::span<const ScreenLabelText> AdScreenLabels();

// ScreenLabel: the label for its English text in the current language; the English text
// itself when the label is unknown or the language has none.
std::string ScreenLabel(std::string_view english);
// ScreenLabel: the same for a given language.
std::string ScreenLabel(std::string_view english, DisplayLanguage language);

}  // namespace game
