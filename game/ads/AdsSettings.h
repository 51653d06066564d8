#pragma once
// AdsSettings: the identifiers of the publisher's ads account. These are placeholders in
// the format of the ad network's sample identifiers; a release build puts the account's
// own values here. The house-ads SDK accepts any value.

#include <string>

namespace game {

struct AdsSettings {
  static inline const std::string appId = "ca-app-pub-0000000000000000~0000000000";
  static inline const std::string adBannerUnitId = "ca-app-pub-0000000000000000/1000000001";
  static inline const std::string adRewardsUnitId = "ca-app-pub-0000000000000000/1000000002";
  static inline const std::string defaultInterstitialUnitId = "ca-app-pub-0000000000000000/1000000003";
  static inline const std::string gachaInterstitialUnitId = "ca-app-pub-0000000000000000/1000000004";
  static inline const std::string testDeviceId = "FRILLORA-TEST-DEVICE";
};

}  // namespace game
