// Util's links out of the game.

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/core/LinkSettings.h"
#include "game/core/Util.h"

namespace game {
namespace {

// The static inside the function is built on the first call, and every caller gets a reference to
// that same object: SetUrlOpener assigns through it and OpenAddress reads it.
Util::UrlOpener& Opener() {
  static Util::UrlOpener opener;
  return opener;
}

}  // namespace

bool Util::IsWebAddress(std::string_view url) {
  for (std::string_view scheme : {"https://", "http://"})
    if (url.size() > scheme.size() && url.starts_with(scheme)) return true;
  return false;
}

bool Util::OpenAddress(const std::string& url) {
  if (!IsWebAddress(url)) {
    engine::LogWarning("refusing to open the address \"" + url + "\": only https: and http: addresses are opened");
    return false;
  }
  // An empty std::function tests false, so links go to the engine until an opener is set, and
  // again once an empty one replaces it.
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
  // A missing or malformed file gives an empty list, the reason already logged by LoadJson.
  // Entries can be moved out because the loaded record is local and discarded on return.
  if (std::optional<AllApps> all = LoadJson<AllApps>("moreApp.json"))
    for (MyApp& app : all->Apps)
      if (!app.AndroidUrl.empty()) shown.push_back(std::move(app));
  return shown;
}

std::string Util::StoreDetailsPage() {
  return std::string(LinkSettings::storeDetailsPageUrl) + engine::Application::Identifier();
}

void Util::WriteReview() { OpenAddress(StoreDetailsPage()); }

}  // namespace game
