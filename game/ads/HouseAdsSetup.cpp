#include "game/ads/HouseAdsSetup.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/ads/AdsSdk.h"
#include "engine/ads/HouseAdsSdk.h"
#include "engine/ads/HouseAdsView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/localization/LocalizeTerms.h"
#include "game/localization/ScreenLabels.h"

namespace game {

namespace {
std::unique_ptr<engine::ads::HouseAdsSdk> installed;
engine::Ref<engine::ads::HouseAdsView> view;
}  // namespace

std::vector<engine::ads::HouseAdCreative> HouseAdsSetup::Creatives() {
  // Sprites of the interface atlas; the colours are the game's own pinks and creams.
  return {
      {"Dress up for the party!", "UIAtlas", "pack_01", 1.0f, 0.86f, 0.9f},
      {"New looks in the shop", "UIAtlas", "pack_03", 0.99f, 0.93f, 0.83f},
      {"Tap for coins and diamonds", "UIAtlas", "tap_target", 1.0f, 0.95f, 0.75f},
      {"Strike a pose in the photo booth", "UIAtlas", "app_icon", 0.93f, 0.88f, 1.0f},
      {"Frillora", "UIAtlas", "logo", 1.0f, 0.9f, 0.93f},
  };
}

engine::ads::HouseAdTexts HouseAdsSetup::Texts(DisplayLanguage language) {
  // The English words are the labels' keys (AdScreenLabels.cpp).
  engine::ads::HouseAdTexts texts;
  for (const engine::ads::HouseAdCreative& creative : Creatives())
    texts.headlines.push_back(ScreenLabel(creative.headline, language));
  texts.adMark = ScreenLabel("Ad", language);
  texts.rewardEarned = ScreenLabel("Reward earned!", language);
  texts.rewardIn = ScreenLabel("Reward in {0} s", language);
  return texts;
}

void HouseAdsSetup::ShowCurrentLanguage() {
  if (auto* shown = view.Get()) shown->SetTexts(Texts(LocalizeTerms::Instance().CurrentLanguage()));
}

engine::ads::HouseAdsConfig HouseAdsSetup::Config() {
  engine::ads::HouseAdsConfig config;
  config.creatives = Creatives();
  config.texts = Texts(LocalizeTerms::Instance().CurrentLanguage());
  config.closeAtlasPath = "UIAtlas";
  config.closeSpriteName = "buttonPink_close";
  if (const char* rate = std::getenv("FRILLORA_ADS_FAILURE_RATE")) {
    char* end = nullptr;
    const double value = std::strtod(rate, &end);
    if (end != rate && value >= 0 && value <= 1) config.failureRate = value;
  }
  return config;
}

engine::ads::HouseAdsSdk& HouseAdsSetup::Install() {
  if (!installed) {
    installed = std::make_unique<engine::ads::HouseAdsSdk>(Config());
    engine::ads::AdsSdk::SetCurrent(installed.get());
    // At exit the SDK's thread stops before the main-thread queue its events feed is
    // destroyed: what atexit registers after a static is built runs before its destructor.
    static const bool stopsAtExit = std::atexit([] {
      if (engine::ads::AdsSdk::Current() == installed.get()) engine::ads::AdsSdk::SetCurrent(nullptr);
      installed.reset();
    }) == 0;
    (void)stopsAtExit;
  }
  if (!view.Get()) {
    // The language may have changed since the SDK started.
    view = engine::ads::HouseAdsView::Create(installed->Stage(), installed->Config());
    ShowCurrentLanguage();
  }
  return *installed;
}

void HouseAdsSetup::Uninstall() {
  if (engine::ads::AdsSdk::Current() == installed.get()) engine::ads::AdsSdk::SetCurrent(nullptr);
  installed.reset();
  if (auto* shown = view.Get()) engine::Object::Destroy(&shown->GetGameObject());
  view.Reset();
}

}  // namespace game
