#pragma once
// CommonPopupScreen: the template of the message popup ("Share/CommonPopup").

namespace game {

void RegisterCommonPopupScreen();

}  // namespace game
