#pragma once
// PopupScreens: the templates of the small popups of the title screen and the review
// prompt: "Share/OptionPopup" and "Share/RatePopup".

namespace game {

void RegisterPopupScreens();

}  // namespace game
