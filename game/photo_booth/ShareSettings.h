#pragma once
// ShareSettings: the addresses a shared photo names. Placeholders until the real store
// page exists.

#include <string>

namespace game {

struct ShareSettings {
  // The store's details page; the application identifier goes into its query key "id".
  static inline const std::string storeDetailsPageUrl = "https://example.org/store/apps/details";

  // StorePage: the details page of this game.
  static std::string StorePage(const std::string& applicationId) { return storeDetailsPageUrl + "?id=" + applicationId; }
  // ShareText: what goes along with a shared photo.
  static std::string ShareText(const std::string& applicationId) { return "From " + StorePage(applicationId); }
};

}  // namespace game
