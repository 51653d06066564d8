#pragma once
// LinkSettings: every address the game leads to, in one place. Placeholders under
// example.org until the real pages exist.

namespace game::LinkSettings {

// The store's page listing the maker's apps.
inline constexpr const char* androidMoreAppUrl = "https://example.org/frillora/apps";
// The maker's page on the social network.
inline constexpr const char* twitterLink = "https://example.org/frillora/social";
inline constexpr const char* termsLink = "https://example.org/frillora/terms";
inline constexpr const char* privacyAndroidLink = "https://example.org/frillora/privacy";
// The store's details page; the application identifier follows as the value of `id`.
inline constexpr const char* storeDetailsPageUrl = "https://example.org/store/details?id=";

}  // namespace game::LinkSettings
