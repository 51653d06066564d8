#pragma once
// HouseAdsConfig: how the offline house-ads SDK behaves. The defaults feel like a real
// network on a good day: a short wait for each ad, now and then no fill.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace engine::ads {

// HouseAdCreative: one house ad. The art is a sprite of one of the game's atlases.
struct HouseAdCreative {
  std::string headline;     // the big line ("Dress up for the party!")
  std::string atlasPath;    // resource path of the atlas holding the art
  std::string spriteName;   // the sprite drawn in the ad
  float red = 1, green = 0.85f, blue = 0.9f;  // the ad's background
};

// HouseAdTexts: every word the house ads show, in the language the game picks (the SDK
// knows no languages: the game hands them over, and again when the player changes it).
struct HouseAdTexts {
  std::vector<std::string> headlines;  // by creative; one missing or empty is the creative's own
  std::string adMark = "Ad";           // the small mark that tells an ad from the game
  std::string rewardEarned = "Reward earned!";
  std::string rewardIn = "Reward in {0} s";  // "{0}": the whole seconds left
};

struct HouseAdsConfig {
  std::chrono::milliseconds minLoadDelay{300};
  std::chrono::milliseconds maxLoadDelay{900};
  // failureRate: the chance that a load ends in "no fill" (0 never, 1 always).
  double failureRate = 0.1;
  // rewardedLength: how long the rewarded "video" runs before the reward is earned.
  std::chrono::milliseconds rewardedLength{5000};
  std::uint64_t seed = 0x5eed;
  std::vector<HouseAdCreative> creatives;
  HouseAdTexts texts;
  // The close button's art; without it (or when it cannot be found) a plain "X" is drawn.
  std::string closeAtlasPath;
  std::string closeSpriteName;
};

}  // namespace engine::ads
