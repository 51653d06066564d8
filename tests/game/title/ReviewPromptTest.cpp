/*
 * Checks when the review prompt appears, what a rating pays, which links open and what happens
 * offline. Links go to an opener that only records them, and an environment variable decides
 * whether the network counts as reachable. The prompt's limits rest on two PlayerPrefs entries, a
 * count of prompts and the version last reviewed, which tests set beforehand or read afterwards.
 * Rating popups are counted among the scene's roots, while offline messages go through the
 * CommonPopup queue.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "../core/ModelTestWorld.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/platform/Application.h"
#include "game/core/Util.h"
#include "game/title/RatePopup.h"
#include "game/ui/CommonPopup.h"
#include "game/ui/CommonPopupComponent.h"
#include "game/ui/OnlineCheck.h"
#include "game/ui/PopupTestScene.h"

namespace gametest {
namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using game::RatePopup;
using game::Util;

// Popups on the null backend with a model of small catalogues, links recorded instead of
// opened and the network forced by the environment.
class OnlineTest : public PopupTest {
 protected:
  OnlineTest() {
    // The opener captures this fixture, so the destructor must replace it before the list of links
    // is gone. Returning true reports the link as opened.
    Util::SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    SetReachable(true);
  }
  ~OnlineTest() override {
    Util::SetUrlOpener({});
    unsetenv("FRILLORA_REACHABILITY");
  }
  // The last argument makes setenv overwrite, so a test can go from online to offline midway.
  static void SetReachable(bool reachable) { setenv("FRILLORA_REACHABILITY", reachable ? "network" : "none", 1); }

  // The rating popups on screen (each is a root of the scene).
  static int RatePopupsMade() {
    int count = 0;
    // A destroyed popup stays among the roots until the frame ends, so those being destroyed are
    // left out of the count.
    for (const auto& root : engine::Runtime::Current().ActiveScene().Roots())
      if (root->GetComponent<RatePopup>() != nullptr && !root->IsDestroying()) ++count;
    return count;
  }
  static void Prompt() { RatePopup::PromptReview(); }
  // Later roots overwrite earlier ones, so the last popup in root order is returned, or null if
  // there is none.
  static RatePopup* LastRatePopup() {
    RatePopup* found = nullptr;
    for (const auto& root : engine::Runtime::Current().ActiveScene().Roots())
      if (auto* popup = root->GetComponent<RatePopup>(); popup != nullptr && !root->IsDestroying()) found = popup;
    return found;
  }

  game::testing::ModelTestWorld world;
  std::vector<std::string> opened;
};

TEST_F(OnlineTest, ReviewPromptLimitsByCountAndReviewedVersion) {
  struct Case {
    int storedCount;
    std::string reviewed;  // "" none, "current" this version, else another version
    bool shown;
  };
  // The limit is four prompts: a stored 3 still shows one and becomes 4, while 4 shows none. A
  // review of this version blocks the prompt even at count 0. A review of another version does not
  // block it, but does not lift the limit either, as the last case shows.
  const std::vector<Case> cases = {
      {0, "", true}, {3, "", true}, {4, "", false}, {9, "", false},
      {0, "current", false}, {0, "0.0.0-old", true}, {4, "0.0.0-old", false},
  };
  for (const Case& c : cases) {
    // Clears the reviewed version of the previous case, since a case with "" writes no such entry.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt(RatePopup::kCountPromptReview, c.storedCount);
    if (!c.reviewed.empty())
      PlayerPrefs::SetString(RatePopup::kDidGotoWriteReview,
                             c.reviewed == "current" ? engine::Application::Version() : c.reviewed);
    int before = RatePopupsMade();
    Prompt();
    EXPECT_EQ(RatePopupsMade() - before, c.shown ? 1 : 0) << "count " << c.storedCount << ", " << c.reviewed;
    // Only a prompt that was shown is counted: 0 becomes 1, but 9 stays 9.
    EXPECT_EQ(PlayerPrefs::GetInt(RatePopup::kCountPromptReview), c.storedCount + (c.shown ? 1 : 0));
    if (RatePopup* popup = LastRatePopup()) engine::Object::Destroy(&popup->GetGameObject());
    Frames(1);
  }
}

TEST_F(OnlineTest, AFifthPromptShowsNothingAndTheCountIsStored) {
  // All five calls fall in one frame, so the popups stand together as roots instead of waiting in
  // a queue.
  for (int i = 0; i < 5; ++i) Prompt();
  EXPECT_EQ(RatePopupsMade(), 4);
  // No Save is called here, so the prompt must have stored its count itself.
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt(RatePopup::kCountPromptReview), 4) << "the count reached the disk";
}

TEST_F(OnlineTest, RatingPaysTheBonusOnceHidesItAfterwardsAndStopsThePromptForThisVersion) {
  RatePopup* popup = RatePopup::Show();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->diamondBonusIcon->IsActiveInHierarchy());
  EXPECT_EQ(popup->bonusAmountLabel->GetText(), "+50000");
  Frames(30);
  // Read once, before the first rating, and used for both checks. Starting from 100, the pocket
  // must hold 50100 after the first rating and still 50100 after the second.
  int diamonds = game::MainGameModel::Instance().GetPocket().Diamond;
  popup->OnRate();
  EXPECT_EQ(game::MainGameModel::Instance().GetPocket().Diamond, diamonds + 50000);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], Util::StoreDetailsPage());
  EXPECT_NE(opened[0].find("id=" + engine::Application::Identifier()), std::string::npos);

  RatePopup* second = RatePopup::Show();
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(second->diamondBonusIcon->IsActiveInHierarchy());
  Frames(30);
  second->OnRate();
  EXPECT_EQ(game::MainGameModel::Instance().GetPocket().Diamond, diamonds + 50000);
  Frames(40);
  EXPECT_EQ(RatePopupsMade(), 0) << "both closed";

  int before = RatePopupsMade();
  // Rating must have stored the running version, which blocks the prompt as in the "current" case
  // of the limits test.
  Prompt();
  EXPECT_EQ(RatePopupsMade(), before) << "reviewed in this version";
}

TEST_F(OnlineTest, OfflineCheckShowsOneMoreMessageEachTimeAndOnlinePasses) {
  EXPECT_TRUE(game::OnlineCheck::DidMeetRequirementToPlay());
  EXPECT_EQ(game::CommonPopup::Instance().CurrentPopup(), nullptr);
  SetReachable(false);
  EXPECT_FALSE(game::OnlineCheck::DidMeetRequirementToPlay());
  EXPECT_NE(game::CommonPopup::Instance().CurrentPopup(), nullptr);
  EXPECT_FALSE(game::OnlineCheck::DidMeetRequirementToPlay());
  EXPECT_FALSE(game::OnlineCheck::DidMeetRequirementToPlay());
  // Three checks failed: the first message is on screen and the other two wait.
  EXPECT_EQ(game::CommonPopup::Instance().QueuedCount(), 2u);
  // The message text is written only after the show clip, so it cannot be read earlier.
  Frames(30);
  EXPECT_NE(TextAt(&game::CommonPopup::Instance().CurrentPopup()->GetGameObject(), "Window/Message").find("internet"),
            std::string::npos);
}

TEST_F(OnlineTest, LinksGoToTheirSettingsAndTheAppListKeepsOnlyAndroidEntriesInOrder) {
  Util::OnMoreApp();
  Util::OnFollowTwitter();
  Util::OnTermsAndCondition();
  Util::OnPrivacyPolicy();
  ASSERT_EQ(opened.size(), 4u);
  // Searching backwards from position 0 can match only at the start, so this is a test of the
  // prefix.
  for (const std::string& url : opened) EXPECT_EQ(url.rfind("https://example.org/", 0), 0u) << url;
  // A set drops duplicates, so a size of 4 means that no two settings share a link.
  EXPECT_EQ(std::set<std::string>(opened.begin(), opened.end()).size(), 4u);

  // The second entry is dropped for its empty AndroidUrl although it has an iOS link. The third
  // has no IconName and is kept.
  world.WriteCatalogue("moreApp.json", R"({"Apps":[
      {"AndroidUrl":"https://example.org/a","IconName":"app_icon","Description":"A","Id":1},
      {"AndroidUrl":"","IosUrl":"https://example.org/ios","Description":"iOS only","Id":2},
      {"AndroidUrl":"https://example.org/c","Description":"C","Id":3}]})");
  std::vector<game::MyApp> apps = Util::GetMyApps();
  ASSERT_EQ(apps.size(), 2u);
  EXPECT_EQ(apps[0].Description, "A");
  EXPECT_EQ(apps[1].Description, "C");
}

}  // namespace
}  // namespace gametest
