#pragma once
// SaveFailureText: the words for a save that failed (game/core/SaveFailure), in the current
// language, for the screens that tell the player.

#include <string>

#include "game/core/SaveFailure.h"

namespace game {

// SaveFailureText: the sentence of the cause in the current language, the data folder, and
// the error's own text in brackets.
std::string SaveFailureText(const SaveFailure& failure);

// WithSaveFailure: `message` followed by the text of the failure noted since the last
// Take, when there is one (which is taken); `message` alone otherwise.
std::string WithSaveFailure(std::string message);

}  // namespace game
