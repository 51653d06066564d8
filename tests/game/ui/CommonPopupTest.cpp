/*
 * Checks the common message popup: its button layouts, the size of its window, and the queue that
 * holds messages while another is up. Show opens a popup under the CommonPopup host if the host is
 * empty and queues the message otherwise. CommonPopup::Close opens the oldest waiting message,
 * while CloseAll drops the popup and the queue without running callbacks. Text appears only after
 * the show clip and a closing popup lives on for some frames, so tests call Settle before reading
 * a message and follow a popup through a Ref until it turns null.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "PopupTestScene.h"
#include "engine/anim/Animation.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/ui/CommonPopup.h"
#include "game/ui/CommonPopupComponent.h"

namespace gametest {
namespace {

using engine::GameObject;
using game::ButtonElement;
using game::CommonPopup;
using game::CommonPopupComponent;

// Host is the parent of the popups on screen, including one that is still closing. Current is the
// popup now in charge, or null if there is none; it changes as soon as the next message opens, so
// a test that follows one popup keeps its own Ref.
class CommonPopupTest : public PopupTest {
 protected:
  GameObject* Host() { return &CommonPopup::Instance().GetGameObject(); }
  GameObject* Current() {
    CommonPopupComponent* popup = CommonPopup::Instance().CurrentPopup();
    return popup ? &popup->GetGameObject() : nullptr;
  }
  // Lets the show clip finish, so the message is written.
  void Settle() { Frames(30); }
  bool IsShown(GameObject* popup, const char* slot) { return ActiveAt(popup, std::string("Window/") + slot); }
};

TEST_F(CommonPopupTest, ButtonLayoutFollowsTheNumberOfElements) {
  struct Case {
    game::ButtonList buttons;
    bool left, middle, right;
    std::string middleLabel;
  };
  const ButtonElement a("A", nullptr), b("B", nullptr), c("C", nullptr);
  // No list and an empty list differ: nullopt gives the default Close button in the middle, an
  // empty list gives no button. One element goes to the middle and two go left and right in their
  // order. Three fit no layout, so none is shown.
  const std::vector<Case> cases = {
      {std::nullopt, false, true, false, "Close"},
      {std::vector<ButtonElement>{}, false, false, false, ""},
      {std::vector<ButtonElement>{a}, false, true, false, "A"},
      {std::vector<ButtonElement>{a, b}, true, false, true, ""},
      {std::vector<ButtonElement>{a, b, c}, false, false, false, ""},
  };
  for (const Case& test : cases) {
    CommonPopup::Instance().Show("Hello", test.buttons, nullptr);
    GameObject* popup = Current();
    ASSERT_NE(popup, nullptr);
    Settle();
    EXPECT_EQ(TextAt(popup, "Window/Message"), "Hello");
    EXPECT_EQ(IsShown(popup, "LeftButton"), test.left);
    EXPECT_EQ(IsShown(popup, "MiddleButton"), test.middle);
    EXPECT_EQ(IsShown(popup, "RightButton"), test.right);
    if (test.middle) {
      EXPECT_EQ(TextAt(popup, "Window/MiddleButton"), test.middleLabel);
    }
    if (test.left) {
      EXPECT_EQ(TextAt(popup, "Window/LeftButton"), "A");
      EXPECT_EQ(TextAt(popup, "Window/RightButton"), "B");
    }
    // Empties the host, and the frame below completes the removal. Without both, the next Show
    // would only queue its message and Current would not be the popup of the new case.
    CommonPopup::Instance().CloseAll();
    Frames(1);
  }
}

TEST_F(CommonPopupTest, EveryMessageFitsItsBoxWholeAndTheWindowGrowsOnlyForOneThatWouldBeCut) {
  std::string longEnglish, longJapanese;
  // The English text has spaces to break at. The Japanese one below has none, so its lines must
  // break between characters.
  for (int i = 0; i < 16; ++i) longEnglish += "Saved to the folder Pictures/Frillora/avatar_" + std::to_string(i) + ".png ";
  for (int i = 0; i < 80; ++i) longJapanese += "ピクチャに保存しました。";
  struct Case {
    std::string message;
    bool grows;
  };
  const std::vector<Case> cases = {{"Saved to Pictures", false}, {"ピクチャに保存しました", false},
                                   {longEnglish, true}, {longJapanese, true}};
  float usualHeight = 0;  // the window of the first, short message
  for (const Case& test : cases) {
    SCOPED_TRACE(test.message.substr(0, 40));
    CommonPopup::Instance().Show(test.message, std::nullopt, nullptr);
    GameObject* popup = Current();
    ASSERT_NE(popup, nullptr);
    Settle();
    engine::Transform* window = popup->GetTransform().Find("Window");
    engine::Transform* message = popup->GetTransform().Find("Window/Message");
    engine::Transform* button = popup->GetTransform().Find("Window/MiddleButton");
    ASSERT_NE(message, nullptr);
    auto* text = message->GetGameObject().GetComponent<engine::Text>();
    EXPECT_EQ(text->GetText(), test.message);
    // Every line is drawn: none is left below the box.
    EXPECT_LE(static_cast<float>(text->Lines().size()) * text->LineHeight(), message->SizeDelta().y + 0.5f);
    // Set in the first round only, so a short message must stay first in the list; every later
    // window is measured against it.
    if (usualHeight == 0) usualHeight = window->SizeDelta().y;
    EXPECT_GT(usualHeight, 0);
    EXPECT_EQ(window->SizeDelta().y > usualHeight, test.grows);
    // Growth has a ceiling, and both long texts must still fit whole beneath it.
    EXPECT_LE(window->SizeDelta().y, CommonPopupComponent::kTallestWindow);
    // The button stays below the message and inside the window.
    const float boxBottom = message->AnchoredPosition().y - message->SizeDelta().y / 2;
    // Positions are treated as centres with y pointing up, so half the height leads to an edge: a
    // button at -150 with height 80 has its top at -110.
    const float buttonTop = button->AnchoredPosition().y + button->SizeDelta().y / 2;
    // The button's rectangle may reach up to 40 units into the message box.
    EXPECT_LE(buttonTop, boxBottom + 40);
    // Measured from the window's centre, its lower edge lies at minus half its height.
    EXPECT_GE(button->AnchoredPosition().y - button->SizeDelta().y / 2, -window->SizeDelta().y / 2);
    CommonPopup::Instance().CloseAll();
    Frames(1);
  }
}

TEST_F(CommonPopupTest, MessageAppearsOnlyAfterTheShowClip) {
  CommonPopup::Instance().Show("Later", std::nullopt, nullptr);
  GameObject* popup = Current();
  EXPECT_EQ(TextAt(popup, "Window/Message"), "");
  // Two frames are still within the show clip; the thirty of Settle go past its end.
  Frames(2);
  EXPECT_EQ(TextAt(popup, "Window/Message"), "");
  Settle();
  EXPECT_EQ(TextAt(popup, "Window/Message"), "Later");
}

TEST_F(CommonPopupTest, DefaultCloseButtonClosesWithoutOpeningTheQueuedMessage) {
  int firstClosed = 0;
  CommonPopup::Instance().Show("First", std::nullopt, [&] { ++firstClosed; });
  CommonPopup::Instance().Show("Second", std::nullopt, nullptr);
  EXPECT_EQ(CommonPopup::Instance().QueuedCount(), 1u);
  Settle();
  engine::Ref<GameObject> first = Current();
  ASSERT_TRUE(Press(first.Get(), "Window/MiddleButton"));
  FramesUntil([&] { return first.Get() == nullptr; });
  EXPECT_EQ(first.Get(), nullptr);
  EXPECT_EQ(firstClosed, 1);
  // The default button closes only its own popup, so the host ends up empty while "Second" goes on
  // waiting.
  EXPECT_EQ(Host()->ChildCount(), 0);
  EXPECT_EQ(CommonPopup::Instance().QueuedCount(), 1u) << "only CommonPopup::Close opens the next message";
}

TEST_F(CommonPopupTest, CancelClosesAndOpensTheOldestQueuedMessageAtOnce) {
  int okPressed = 0, cancelled = 0, secondClosed = 0;
  // The 5 is handed to the callback as its parameter and added up, so a total of 5 means one call
  // with the right value. any_cast<int> throws if the parameter holds another type.
  ButtonElement ok("OK", [&](const std::any& param) { okPressed += std::any_cast<int>(param); }, 5);
  CommonPopup::Instance().ShowWithCancel("Delete?", ok, [&] { ++cancelled; });
  CommonPopup::Instance().Show("Second", std::nullopt, [&] { ++secondClosed; });
  CommonPopup::Instance().Show("Third", std::nullopt, nullptr);
  Settle();
  engine::Ref<GameObject> first = Current();
  EXPECT_EQ(TextAt(first.Get(), "Window/LeftButton"), "Cancel");
  EXPECT_EQ(TextAt(first.Get(), "Window/RightButton"), "OK");

  ASSERT_TRUE(Press(first.Get(), "Window/RightButton"));
  Frames(2);
  EXPECT_EQ(okPressed, 5);
  EXPECT_EQ(Current(), first.Get()) << "a callback that does not close leaves the popup open";

  ASSERT_TRUE(Press(first.Get(), "Window/LeftButton"));
  // No frame runs between the press and these checks, so "Second" opens within the press itself.
  // The host then holds the closing popup and the new one, and "Third" is the one left in the
  // queue.
  EXPECT_NE(Current(), first.Get());
  EXPECT_EQ(Host()->ChildCount(), 2) << "the next one opens while the first plays its close clip";
  EXPECT_EQ(CommonPopup::Instance().QueuedCount(), 1u);
  ASSERT_TRUE(Press(first.Get(), "Window/RightButton"));  // disabled while closing
  FramesUntil([&] { return first.Get() == nullptr; });
  EXPECT_EQ(cancelled, 1);
  // Still 5 and not 10: the second press on OK, made during the close clip, did not run the
  // callback.
  EXPECT_EQ(okPressed, 5);

  Settle();
  EXPECT_EQ(TextAt(Current(), "Window/Message"), "Second");
  CommonPopup::Instance().Close();
  // Waits for the callback instead of a fixed number of frames.
  FramesUntil([&] { return secondClosed > 0; });
  EXPECT_EQ(secondClosed, 1);
  Settle();
  EXPECT_EQ(TextAt(Current(), "Window/Message"), "Third");
}

TEST_F(CommonPopupTest, MessageDuringTheCloseClipWaits) {
  CommonPopup::Instance().Show("Only", std::nullopt, nullptr);
  Settle();
  CommonPopup::Instance().Close();
  // Close found an empty queue, so nothing took the popup's place. The closing popup still
  // occupies the host, and so this message is queued instead of opened.
  CommonPopup::Instance().Show("Late", std::nullopt, nullptr);
  EXPECT_EQ(CommonPopup::Instance().QueuedCount(), 1u);
}

TEST_F(CommonPopupTest, CloseAllDropsEverythingWithoutCallbacksAndFreesTheHostAtFrameEnd) {
  int closed = 0;
  CommonPopup::Instance().Show("One", std::nullopt, [&] { ++closed; });
  CommonPopup::Instance().Show("Two", std::nullopt, [&] { ++closed; });
  CommonPopup::Instance().Show("Three", std::nullopt, [&] { ++closed; });
  Settle();
  CommonPopup::Instance().CloseAll();
  EXPECT_EQ(CommonPopup::Instance().QueuedCount(), 0u);
  CommonPopup::Instance().Show("Same frame", std::nullopt, nullptr);
  EXPECT_EQ(CommonPopup::Instance().QueuedCount(), 1u) << "the destroyed popup leaves only at the frame's end";
  Frames(1);
  // "Same frame" is dropped from the service here, and one more frame leaves the host empty, so
  // the next Show goes straight to the screen.
  CommonPopup::Instance().CloseAll();
  Frames(1);
  CommonPopup::Instance().Show("Next frame", std::nullopt, nullptr);
  EXPECT_EQ(CommonPopup::Instance().QueuedCount(), 0u);
  EXPECT_NE(Current(), nullptr);
  // Long enough for a late callback to show up. The count must stay 0 for the popup that was on
  // screen and for the two that were waiting.
  Frames(40);
  EXPECT_EQ(closed, 0);
}

TEST_F(CommonPopupTest, CrossClosesAndASceneChangeGivesAFreshEmptyService) {
  CommonPopup::Instance().Show("A", std::nullopt, nullptr);
  CommonPopup::Instance().Show("B", std::nullopt, nullptr);
  Settle();
  engine::Ref<GameObject> popup = Current();
  ASSERT_TRUE(Press(popup.Get(), "Window/CloseButton"));
  FramesUntil([&] { return popup.Get() == nullptr; });
  EXPECT_EQ(popup.Get(), nullptr);

  // The service belongs to its scene, so this Ref turns null when the scene is replaced.
  engine::Ref<CommonPopup> before = &CommonPopup::Instance();
  engine::SceneManager::LoadSceneAsync("Empty");
  Frames(2);
  EXPECT_EQ(before.Get(), nullptr);
  // Asking for the instance now gives a new service. "B" was never closed, so the empty queue and
  // host show that no message is carried over to the next scene.
  EXPECT_EQ(CommonPopup::Instance().QueuedCount(), 0u);
  EXPECT_EQ(Host()->ChildCount(), 0);
}

}  // namespace
}  // namespace gametest
