#pragma once
// ShareSettings: what a shared photo says about where it came from. The addresses
// themselves live in game/core/LinkSettings.h.

#include <string>

#include "engine/platform/Application.h"
#include "game/core/LinkSettings.h"
#include "game/core/Util.h"

namespace game {

struct ShareSettings {
  // The store's details page without its query; the application identifier goes into the
  // query key "id".
  static inline const std::string storeDetailsPageUrl = [] {
    const std::string url = LinkSettings::storeDetailsPageUrl;
    return url.substr(0, url.find('?'));
  }();

  // ShareText: "From " and this game's store page.
  static std::string ShareText() { return "From " + Util::StoreDetailsPage(); }
};

}  // namespace game
