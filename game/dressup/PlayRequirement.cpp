/*
 * Checks reachability at the moment of the call; any state other than NotReachable passes, without
 * a message.
 */
#include "game/dressup/PlayRequirement.h"

#include "engine/platform/Application.h"
#include "game/dressup/ScreenMessage.h"

namespace game {

bool PlayRequirement::DidMeet() {
  if (engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable) return true;
  ScreenMessage::Show(kNoInternetMessage);
  return false;
}

}  // namespace game
