#include "game/ui/OnlineCheck.h"

#include <optional>

#include "engine/platform/Application.h"
#include "game/ui/CommonPopup.h"

namespace game {
namespace {

// Not localized: the player may be stuck in a language they cannot read, and this is the
// one message that must be understood to get going again.
constexpr const char* kOfflineMessage =
    "Please check your internet connection. Make sure Wi-Fi or mobile network is turned on, then try again.";

}  // namespace

bool OnlineCheck::DidMeetRequirementToPlay() {
  if (engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable) return true;
  CommonPopup::Instance().Show(kOfflineMessage, std::nullopt, nullptr);
  return false;
}

}  // namespace game
