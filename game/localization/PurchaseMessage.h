#pragma once
// PurchaseMessage: what the screens tell the player about a money operation's outcome, in
// the current language. The models return statuses; only the screens make text of them.

#include <string>

#include "game/core/PurchaseStatus.h"

namespace game {

// PurchaseMessage: the status's term ("Purchase complete!", "Not enough coins or
// diamonds." ...), or the screen label of the refusal that no term names (POCKET_FULL);
// empty for a value that is no status.
std::string PurchaseMessage(PurchaseStatus status);

}  // namespace game
