/*
 * Drives the title screen by button presses and key events, and checks which scene, popup or link
 * follows, online and offline. OpenTitle sets the network state before it loads the scene, because
 * the title checks the network on start; the app catalogue is likewise written before that call.
 * Results are read from the active scene's name, its roots, the number of messages and the
 * recorded links.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../core/ModelTestWorld.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/SceneControl.h"
#include "game/core/Util.h"
#include "game/ui/CommonPopup.h"
#include "game/ui/CommonPopupComponent.h"
#include "game/ui/PopupTestScene.h"

namespace gametest {
namespace {

using engine::GameObject;
using engine::SceneManager;

// The real title template on the null backend, the network forced by the environment and
// links recorded.
class TitleScreenTest : public PopupTest {
 protected:
  TitleScreenTest() {
    // An empty scene under this name lets Play enter it without building the real dress-up screen.
    SceneManager::RegisterScene("GamePlay", [] {});
    game::Util::SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  ~TitleScreenTest() override {
    // The opener captures this fixture, so it is removed before the members it writes to are
    // destroyed.
    game::Util::SetUrlOpener({});
    unsetenv("FRILLORA_REACHABILITY");
  }
  void OpenTitle(bool online) {
    setenv("FRILLORA_REACHABILITY", online ? "network" : "none", 1);
    runtime.LoadSceneNow("Title");
    Frames(3);
  }
  // Searched by name because popups are roots of the scene too. The lookup is repeated on each
  // call, so it stays right after a scene change.
  GameObject* Canvas() {
    for (const auto& root : runtime.ActiveScene().Roots())
      if (root->GetName() == "Canvas") return root.get();
    return nullptr;
  }
  // Messages on screen are children of the CommonPopup host and the others wait in its queue, so
  // one shown and one waiting give 2. A popup still playing its close clip is counted as well.
  int Messages() {
    return game::CommonPopup::Instance().GetGameObject().ChildCount() +
           static_cast<int>(game::CommonPopup::Instance().QueuedCount());
  }

  game::testing::ModelTestWorld world;
  std::vector<std::string> opened;
};

TEST_F(TitleScreenTest, OfflineTheTitleTellsOnceAndPlayStaysPut) {
  OpenTitle(false);
  EXPECT_EQ(Messages(), 1) << "the check on start";
  EXPECT_EQ(TextAt(Canvas(), "PlayButton/Label"), "Play Now");
  ASSERT_TRUE(Press(Canvas(), "PlayButton"));
  Frames(3);
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "Title");
  // One message comes from the check on start and one from the press on Play; the second waits
  // behind the first.
  EXPECT_EQ(Messages(), 2) << "each failed check adds its message";
}

TEST_F(TitleScreenTest, OnlinePlayEntersTheDressUpSceneWithTitleOnTheStack) {
  OpenTitle(true);
  EXPECT_EQ(Messages(), 0);
  ASSERT_TRUE(Press(Canvas(), "PlayButton"));
  Frames(3);
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "GamePlay");
  // The history holds the scene that was left, not the one just entered.
  EXPECT_EQ(game::SceneControl::Instance()->SceneOrder().back(), "Title");
}

TEST_F(TitleScreenTest, OptionsAndPrivacyLeadToTheirPages) {
  OpenTitle(true);
  ASSERT_TRUE(Press(Canvas(), "PrivacyButton"));
  ASSERT_TRUE(Press(Canvas(), "OptionButton"));
  Frames(30);
  GameObject* options = nullptr;
  for (const auto& root : runtime.ActiveScene().Roots())
    if (root->GetName() == "OptionPopup") options = root.get();
  ASSERT_NE(options, nullptr);
  for (const char* row : {"RateButton", "MoreAppsButton", "TermsButton", "FollowButton"})
    ASSERT_TRUE(Press(options, std::string("Window/") + row)) << row;
  // The privacy link opens first, and the four rows of the popup add one link each in loop order,
  // 1 + 4 = 5. That puts the store page of RateButton at index 1.
  ASSERT_EQ(opened.size(), 5u);
  EXPECT_EQ(opened[0], "https://example.org/frillora/privacy");
  EXPECT_EQ(opened[1], game::Util::StoreDetailsPage());
  ASSERT_TRUE(Press(options, "Window/CloseButton"));
  engine::Ref<GameObject> gone = options;
  // The popup does not vanish with the press, so frames run until the Ref turns null.
  FramesUntil([&] { return gone.Get() == nullptr; });
  EXPECT_EQ(gone.Get(), nullptr);
}

// The app list comes from a catalogue: a tap opens only a web address; a local file, a
// script or a program handler in its place is refused, so no catalogue can open them.
TEST_F(TitleScreenTest, TheAppListOpensOnlyWebAddresses) {
  world.WriteCatalogue("moreApp.json", R"json({"Apps":[
      {"AndroidUrl":"https://example.org/a","Description":"A","Id":1},
      {"AndroidUrl":"file:///etc/passwd","Description":"F","Id":2},
      {"AndroidUrl":"http://example.org/b","Description":"B","Id":3},
      {"AndroidUrl":"javascript:alert(1)","Description":"J","Id":4},
      {"AndroidUrl":"FILE:///home","Description":"G","Id":5},
      {"AndroidUrl":"mailto:someone@example.org","Description":"M","Id":6},
      {"AndroidUrl":"steam://run/1","Description":"S","Id":7}]})json");
  OpenTitle(true);
  engine::Transform* list = Canvas()->GetTransform().Find("MoreAppsBlock/MoreApps");
  ASSERT_NE(list, nullptr);
  auto* scroll = list->GetGameObject().GetComponent<engine::ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  engine::GameObject& content = scroll->content->GetGameObject();
  // Refused entries still get a row: the address is judged at the tap, not when the list is built.
  ASSERT_EQ(content.ChildCount(), 7);
  for (int i = 0; i < content.ChildCount(); ++i) ASSERT_TRUE(Press(content.GetChild(i), "Icon")) << i;
  // Seven taps leave two links, the http and https ones, in list order. Entry 5 repeats the file
  // scheme in capitals and is refused like entry 2.
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/a", "http://example.org/b"}));
}

TEST_F(TitleScreenTest, EscapeClosesTheTopmostPopupAndNeverLeavesTheTitle) {
  OpenTitle(true);
  // Skips popups that are being destroyed, so a closed one is not found even if it is still among
  // the roots.
  auto popupNamed = [this](const std::string& name) -> GameObject* {
    for (const auto& root : runtime.ActiveScene().Roots())
      if (root->GetName() == name && !root->IsDestroying()) return root.get();
    return nullptr;
  };
  auto escape = [this] {
    engine::InputEvent key;
    key.type = engine::InputEventType::Key;
    key.key = engine::KeyCode::Escape;
    runtime.InjectEvent(key);
    // Gives the popup time to close before the roots are searched.
    Frames(30);
  };
  ASSERT_TRUE(Press(Canvas(), "OptionButton"));
  Frames(30);
  ASSERT_NE(popupNamed("OptionPopup"), nullptr);
  ASSERT_TRUE(Press(Canvas(), "LanguageButton"));
  Frames(30);
  ASSERT_NE(popupNamed("LanguagePopup"), nullptr);

  escape();
  EXPECT_EQ(popupNamed("LanguagePopup"), nullptr) << "the last opened goes first";
  EXPECT_NE(popupNamed("OptionPopup"), nullptr);
  escape();
  EXPECT_EQ(popupNamed("OptionPopup"), nullptr);
  // No popup is left for this key press, so it must change nothing.
  escape();
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "Title");
  EXPECT_NE(Canvas(), nullptr);
}

}  // namespace
}  // namespace gametest
