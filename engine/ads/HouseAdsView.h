#pragma once
// HouseAdsView: draws what the house-ads SDK has on stage, on a canvas of its own above
// every screen: the banner across the top edge, and a full-screen ad with its art, a
// close button and, for a rewarded video, the countdown to the reward. The close button
// tells the stage, which lets the SDK raise the ad's closed event on its own thread.
//
// Object names, for scripts: "HouseAds/Banner", "HouseAds/FullScreen",
// "HouseAds/FullScreen/Close", "HouseAds/FullScreen/Countdown".

#include <memory>
#include <vector>

#include "engine/ads/HouseAdsConfig.h"
#include "engine/ads/HouseAdsStage.h"
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
struct Sprite;
}  // namespace engine

namespace engine::ads {

class HouseAdsView : public Component {
 public:
  // Create: the hidden canvas object "HouseAds" in the scene that survives scene loads,
  // drawn above everything (sorting order kSortingOrder), with the view on it. The art
  // of each creative is looked up once, when it is first shown; missing art leaves the
  // ad without a picture.
  static HouseAdsView* Create(std::shared_ptr<HouseAdsStage> stage, const HouseAdsConfig& config);
  static constexpr int kSortingOrder = 30000;
  static constexpr float kBannerHeight = 150;

  GameObject* BannerObject() const { return banner_; }
  GameObject* FullScreenObject() const { return fullScreen_; }
  Text* CountdownText() const { return countdown_; }

  // SetTexts: the words shown from now on (the ad on screen is drawn again at once).
  void SetTexts(HouseAdTexts texts);
  const HouseAdTexts& Texts() const { return texts_; }

  // Refresh: brings the objects up to date with the stage; Update does it every frame.
  void Refresh();

 protected:
  // The back key (Escape) on a full-screen ad closes it, as its close button does, and is
  // used up: the view lives in the surviving scene, whose components update before the
  // screen's, so the screen below never sees that press.
  void Update() override;

 private:
  void Build();
  void ShowCreative(int index, Image* art, Text* headline, Image* background);
  void OnClose();
  std::shared_ptr<Sprite> ArtOf(int index);

  std::shared_ptr<HouseAdsStage> stage_;
  std::vector<HouseAdCreative> creatives_;
  HouseAdTexts texts_;
  std::string closeAtlasPath_;
  std::string closeSpriteName_;
  std::vector<std::shared_ptr<Sprite>> art_;
  std::vector<bool> artLooked_;
  std::uint64_t shownRevision_ = ~std::uint64_t{0};
  int shownSeconds_ = -1;

  GameObject* banner_ = nullptr;
  Image* bannerBackground_ = nullptr;
  Image* bannerArt_ = nullptr;
  Text* bannerHeadline_ = nullptr;
  GameObject* fullScreen_ = nullptr;
  Image* fullBackground_ = nullptr;
  Image* fullArt_ = nullptr;
  Text* fullHeadline_ = nullptr;
  Text* countdown_ = nullptr;
  Text* bannerMark_ = nullptr;
  Text* fullMark_ = nullptr;
};

}  // namespace engine::ads
