#pragma once
// HouseAdsSetup: runs the game's ads on the offline house-ads SDK. The house ads are made
// from the game's own interface art and advertise the game's own corners (the shop, the
// money game, the photo booth).

#include <vector>

#include "engine/ads/HouseAdsConfig.h"
#include "game/localization/DisplayLanguage.h"

namespace engine::ads {
class HouseAdsSdk;
class HouseAdsView;
}  // namespace engine::ads

namespace game {

class HouseAdsSetup {
 public:
  // Install: makes the house-ads SDK the application's ads SDK (engine::ads::AdsSdk::
  // Current()) and puts its view above every screen; needs a running engine runtime.
  // Calling it again keeps the SDK and makes the view again only if it was destroyed.
  // FRILLORA_ADS_FAILURE_RATE (0 to 1) overrides how often a load finds no ad.
  static engine::ads::HouseAdsSdk& Install();
  // Uninstall: no ads SDK any more; the SDK's thread stops and the view goes at the end
  // of the frame (application end, tests). Ads still held stay safe to call.
  static void Uninstall();
  static std::vector<engine::ads::HouseAdCreative> Creatives();
  // Config: the SDK's settings, with the texts in the current language.
  static engine::ads::HouseAdsConfig Config();
  // Texts: the ads' words in a language (the creatives' headlines are their English).
  static engine::ads::HouseAdTexts Texts(DisplayLanguage language);
  // ShowCurrentLanguage: the view on screen speaks the current language from now on
  // (after the player chose one); nothing without a view.
  static void ShowCurrentLanguage();
};

}  // namespace game
