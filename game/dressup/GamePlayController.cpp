/*
 * Gives the share button two callbacks, one hiding the tools, menu and banner and one restoring
 * them, and sends each way out through one gated scene change.
 */
#include "game/dressup/GamePlayController.h"

#include "engine/core/GameObject.h"
#include "game/ads/AdmobsHelper.h"
#include "game/ads/CustomInterstitialAds.h"
#include "game/camera/ShareButton.h"
#include "game/core/SceneControl.h"
#include "game/ui/OnlineCheck.h"

namespace game {

void GamePlayController::Start() {
  ShareButton* share = shareButton.Get();
  if (share == nullptr) return;
  share->Setup(
      [this] {
        ActiveMenu(false);
        if (AdmobsHelper::Exists() && AdmobsHelper::Instance().BannerView()) AdmobsHelper::Instance().HideBanner();
      },
      [this] {
        if (AdmobsHelper::Exists()) AdmobsHelper::Instance().ShowBanner();
        ActiveMenu(true);
      });
}

void GamePlayController::ActiveMenu(bool state) {
  // An entry that yields null is skipped, so the others still switch.
  for (const auto& ref : buttons)
    if (engine::GameObject* object = ref.Get()) object->SetActive(state);
}

void GamePlayController::GoTo(const std::string& scene) {
  // A failed check ends here, with no ad and no scene change.
  if (!OnlineCheck::DidMeetRequirementToPlay()) return;
  if (AdmobsHelper::Exists()) {
    if (CustomInterstitialAds* ads = AdmobsHelper::Instance().DefaultFullAds()) ads->ShowInterstitial();
  }
  // Reached with or without an ad, since a missing helper or interstitial only skips the showing.
  SceneControl::Instance()->GotoScene(scene);
}

}  // namespace game
