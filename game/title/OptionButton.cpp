/*
 * Asks BasePopup for the options popup by its template path.
 */
#include "game/title/OptionButton.h"

#include "game/ui/BasePopup.h"

namespace game {

void OptionButton::OnOption() { BasePopup::JustShow("Share/OptionPopup"); }

}  // namespace game
