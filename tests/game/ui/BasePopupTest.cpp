/*
 * Checks the life of animated popups and panels: opening with a clip, reporting that they are
 * shown, closing with another clip and calling back once. Popups come from a registered template
 * and are destroyed after closing, while a panel stays alive and is only deactivated. The two also
 * differ when asked to close during the show clip: a popup obeys at once, a panel drops the
 * request.
 */
#include <gtest/gtest.h>

#include <string>

#include "ScreenFixture.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "game/ui/BasePanel.h"
#include "game/ui/BasePopup.h"

namespace gametest {
namespace {

using engine::GameObject;

// Counts how often the end of the show clip is reported. Create gives null for an unknown
// template, so Show starts no animation in that case.
class TestPopup : public game::BasePopup {
 public:
  static TestPopup* Show() {
    auto* popup = Create<TestPopup>("Test/Popup");
    if (popup != nullptr) popup->ShowWithAnimation([popup] { ++popup->shownCalls; });
    return popup;
  }
  int shownCalls = 0;
};

// Passes calls on to ShowPanel and ClosePanel, so that tests can drive a bare panel directly.
class TestPanel : public game::BasePanel {
 public:
  void Show(std::function<void()> action) { ShowPanel(std::move(action)); }
  void Hide(std::function<void()> action) { ClosePanel(std::move(action)); }
};

engine::Animation* AddClips(GameObject* object) {
  auto* animation = object->AddComponent<engine::Animation>();
  animation->AddLibraryClips({"ScaleOut", "ScaleIn", "SlideUp", "SlideDown"});
  return animation;
}

class BasePopupTest : public ScreenTest {
 protected:
  BasePopupTest() {
    engine::Templates::Register("Test/Popup", [](GameObject* parent) {
      GameObject* root = GameObject::Create("Popup", parent);
      auto* popup = root->AddComponent<TestPopup>();
      // The animation sits on the child window while the popup component sits on the root, so the
      // clips move the window and closing still destroys the whole tree.
      popup->panelAnimation = AddClips(GameObject::Create("Window", root));
      return root;
    });
    engine::SceneManager::RegisterScene("Empty", [] {});
    runtime.LoadSceneNow("Empty");
  }
};

TEST_F(BasePopupTest, ShowsWithItsClipThenClosesOnceAndIsDestroyed) {
  TestPopup* popup = TestPopup::Show();
  ASSERT_NE(popup, nullptr);
  // The reference turns null once the object is destroyed; the plain popup pointer would dangle
  // and must not be used after that.
  engine::Ref<GameObject> object = &popup->GetGameObject();
  EXPECT_TRUE(popup->panelAnimation->IsPlaying("ScaleOut"));
  FramesUntil([&] { return popup->shownCalls > 0; });
  EXPECT_EQ(popup->shownCalls, 1);

  int closed = 0;
  popup->closeCallback = [&] { ++closed; };
  popup->OnClose();
  popup->OnClose();  // a second tap while closing
  EXPECT_TRUE(popup->panelAnimation->IsPlaying("ScaleIn"));
  FramesUntil([&] { return object.Get() == nullptr; });
  EXPECT_EQ(object.Get(), nullptr);
  // Extra frames give a wrongly repeated callback from the second OnClose time to show up in the
  // count.
  Frames(5);
  EXPECT_EQ(closed, 1);
}

TEST_F(BasePopupTest, ClosingDuringTheShowClipSwitchesToTheCloseClipAtOnce) {
  TestPopup* popup = TestPopup::Show();
  ASSERT_NE(popup, nullptr);
  engine::Ref<GameObject> object = &popup->GetGameObject();
  Frames(2);
  popup->OnClose();
  EXPECT_TRUE(popup->panelAnimation->IsPlaying("ScaleIn"));
  FramesUntil([&] { return object.Get() == nullptr; });
  EXPECT_EQ(object.Get(), nullptr) << "closes without a callback";
}

TEST_F(BasePopupTest, AnUnknownTemplateMakesNoPopup) {
  EXPECT_EQ(game::BasePopup::Create<TestPopup>("Test/Missing"), nullptr);
  game::BasePopup::JustShow("Test/Missing");
  EXPECT_FALSE(errors.empty());
}

TEST_F(BasePopupTest, APanelAskedToCloseDuringItsShowClipStaysOpenUntilAskedAgain) {
  GameObject* object = GameObject::Create("Panel");
  auto* panel = object->AddComponent<TestPanel>();
  panel->panelAnimation = AddClips(object);
  // Starts hidden, so that the next check proves Show itself activates the object.
  object->SetActive(false);
  Frames(1);

  int shown = 0, closed = 0;
  panel->Show([&] { ++shown; });
  EXPECT_TRUE(object->IsActiveSelf());
  Frames(2);
  panel->Hide([&] { ++closed; });  // dropped: the show clip still runs
  FramesUntil([&] { return shown > 0; });
  Frames(3);
  EXPECT_TRUE(object->IsActiveSelf());
  EXPECT_EQ(closed, 0);

  panel->Hide([&] { ++closed; });
  FramesUntil([&] { return !object->IsActiveSelf(); });
  EXPECT_FALSE(object->IsActiveSelf());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace gametest
