#pragma once
// OptionPopup: the title screen's options: rate the game, the maker's other apps, the
// terms, the maker's social page ("Share/OptionPopup").

#include "game/ui/BasePopup.h"

namespace game {

class OptionPopup : public BasePopup {
 public:
  static void Rate();
  static void FollowMeTwitter();
  static void Terms();
  static void MoreApps();
};

}  // namespace game
