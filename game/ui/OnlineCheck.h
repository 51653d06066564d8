#pragma once
// OnlineCheck: the internet check in front of what needs the network. Offline, the player
// is told so in a message popup.

namespace game {

class OnlineCheck {
 public:
  OnlineCheck() = delete;

  // DidMeetRequirementToPlay: true with any network; otherwise one more message popup
  // asking to check the connection, and false.
  static bool DidMeetRequirementToPlay();
};

}  // namespace game
