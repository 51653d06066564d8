/*
 * Passes each option on to Util; the handlers are static and leave the popup open.
 */
#include "game/title/OptionPopup.h"

#include "game/core/Util.h"

namespace game {

void OptionPopup::Rate() { Util::WriteReview(); }
void OptionPopup::FollowMeTwitter() { Util::OnFollowTwitter(); }
void OptionPopup::Terms() { Util::OnTermsAndCondition(); }
void OptionPopup::MoreApps() { Util::OnMoreApp(); }

}  // namespace game
