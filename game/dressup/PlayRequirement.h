#pragma once
// PlayRequirement: most of the dress-up screen needs an internet connection. Without one
// the player is told to check Wi-Fi or mobile data, and the action does not happen.

#include <string>

namespace game {

class PlayRequirement {
 public:
  static inline const std::string kNoInternetMessage =
      "Please check that Wi-Fi or mobile data is turned on, and try again.";

  // DidMeet: true when the internet can be reached; otherwise shows the message.
  static bool DidMeet();
};

}  // namespace game
