// Util's links out of the game, its internet check and its review prompt.

#include "engine/io/PlayerPrefs.h"
#include "engine/platform/Application.h"
#include "game/core/LinkSettings.h"
#include "game/core/Util.h"
#include "game/ui/CommonPopup.h"
#include "game/ui/CommonPopupComponent.h"
#include "game/ui/RatePopup.h"

namespace game {
namespace {

// Not localized: the player may be stuck in a language they cannot read, and this is the
// one message that must be understood to get going again.
constexpr const char* kOfflineMessage =
    "Please check your internet connection. Make sure Wi-Fi or mobile network is turned on, then try again.";

Util::UrlOpener& Opener() {
  static Util::UrlOpener opener;
  return opener;
}

}  // namespace

bool Util::OpenAddress(const std::string& url) {
  if (Opener()) return Opener()(url);
  return engine::Application::OpenURL(url);
}

void Util::SetUrlOpener(UrlOpener opener) { Opener() = std::move(opener); }

void Util::OnMoreApp() { OpenAddress(LinkSettings::androidMoreAppUrl); }
void Util::OnFollowTwitter() { OpenAddress(LinkSettings::twitterLink); }
void Util::OnTermsAndCondition() { OpenAddress(LinkSettings::termsLink); }
void Util::OnPrivacyPolicy() { OpenAddress(LinkSettings::privacyAndroidLink); }

std::vector<MyApp> Util::GetMyApps() {
  std::vector<MyApp> shown;
  if (std::optional<AllApps> all = LoadJson<AllApps>("moreApp.json"))
    for (MyApp& app : all->Apps)
      if (!app.AndroidUrl.empty()) shown.push_back(std::move(app));
  return shown;
}

std::string Util::StoreDetailsPage() {
  return std::string(LinkSettings::storeDetailsPageUrl) + engine::Application::Identifier();
}

void Util::WriteReview() { OpenAddress(StoreDetailsPage()); }

bool Util::DidMeetRequirementToPlay() {
  if (engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable) return true;
  CommonPopup::Instance().Show(kOfflineMessage, std::nullopt, nullptr);
  return false;
}

void Util::PromptReview() {
  int count = engine::PlayerPrefs::GetInt(kCountPromtReview, 0);
  std::string reviewed = engine::PlayerPrefs::GetString(RatePopup::kDidGotoWriteReview, "");
  if (reviewed == engine::Application::Version() || count >= maxCountPromtReview) return;
  RatePopup::Show();
  engine::PlayerPrefs::SetInt(kCountPromtReview, count + 1);
  engine::PlayerPrefs::Save();
}

}  // namespace game
