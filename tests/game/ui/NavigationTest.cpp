/*
 * Checks moving between scenes on a runtime without a real platform: which scene is active after a
 * step, and which scenes are left on the stack that Back() returns through. The fixture registers
 * the scenes, a test loads its first one with LoadSceneNow, and later moves go through the shared
 * SceneControl instance. A requested load needs frames to finish, so results are read only after
 * Navigate or Frames has run some. The same frame rule serves the tests of the components built on
 * navigation and platform: the back button, the exit button and PlatformControl.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "game/core/ExitButton.h"
#include "game/core/PlatformControl.h"
#include "game/core/SceneControl.h"
#include "game/title/Splash.h"
#include "game/ui/BackButton.h"

namespace gametest {
namespace {

using engine::GameObject;
using engine::SceneManager;
using game::SceneControl;

class NavigationTest : public ScreenTest {
 protected:
  // Five of the scenes have empty loaders, because these tests look only at the active name and
  // the stack. A test that goes to another scene must register it here first: an unregistered name
  // leaves both unchanged.
  NavigationTest() {
    for (const char* name : {"Title", "GamePlay", "Shop", "Money", "PhotoBooth"}) {
      SceneManager::RegisterScene(name, [] {});
    }
    // Splash alone needs content: its component is handed the animation it waits for, and the clip
    // starts by itself, so the test only has to run frames.
    SceneManager::RegisterScene("Splash", [] {
      GameObject* intro = GameObject::Create("Intro");
      auto* animation = intro->AddComponent<engine::Animation>();
      animation->AddLibraryClips({"ScaleOut"});
      animation->SetDefaultClip("ScaleOut");
      animation->SetPlayAutomatically(true);
      intro->AddComponent<game::Splash>()->splashAnimation = animation;
    });
  }
  // Runs one navigation step, then lets the load finish.
  template <class Step>
  void Navigate(Step step) {
    step(*SceneControl::Instance());
    Frames(2);
  }
  const std::vector<std::string>& Stack() { return SceneControl::Instance()->SceneOrder(); }
};

TEST_F(NavigationTest, SplashWaitsForItsIntroThenOpensTheTitleWithAnEmptyStack) {
  runtime.LoadSceneNow("Splash");
  Frames(3);
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "Splash") << "the intro is still playing";
  FramesUntil([] { return SceneManager::GetActiveSceneName() == "Title"; });
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "Title");
  EXPECT_TRUE(Stack().empty());
}

TEST_F(NavigationTest, ForwardAndBackFollowTheStackAndEmptyBackGoesToTitle) {
  runtime.LoadSceneNow("Title");
  struct Step {
    const char* go;  // a scene to go to, or null for Back()
    const char* expectScene;
    std::vector<std::string> expectStack;
  };
  // The rows build on each other, so their order matters. Shop from GamePlay gives {Title,
  // GamePlay}, and two backs empty the stack. The third back finds nothing to pop and stays on
  // Title without pushing it. NoSuchScene leaves PhotoBooth active and {Title} untouched.
  const std::vector<Step> steps = {
      {"GamePlay", "GamePlay", {"Title"}},
      {"Shop", "Shop", {"Title", "GamePlay"}},
      {nullptr, "GamePlay", {"Title"}},
      {nullptr, "Title", {}},
      {nullptr, "Title", {}},
      {"PhotoBooth", "PhotoBooth", {"Title"}},
      {"NoSuchScene", "PhotoBooth", {"Title"}},
      {nullptr, "Title", {}},
  };
  for (const Step& step : steps) {
    Navigate([&](SceneControl& control) { step.go != nullptr ? control.GotoScene(step.go) : control.Back(); });
    EXPECT_EQ(SceneManager::GetActiveSceneName(), step.expectScene) << (step.go ? step.go : "back");
    EXPECT_EQ(Stack(), step.expectStack) << (step.go ? step.go : "back");
  }
}

TEST_F(NavigationTest, TwoBacksBeforeTheLoadEachPopAndTheLaterWins) {
  runtime.LoadSceneNow("Title");
  Navigate([](SceneControl& c) { c.GotoScene("GamePlay"); });
  Navigate([](SceneControl& c) { c.GotoScene("Shop"); });
  // Called directly and not through Navigate, so no frame runs in between. From {Title, GamePlay}
  // the first call pops GamePlay and the second pops Title.
  SceneControl::Instance()->Back();
  SceneControl::Instance()->Back();
  Frames(2);
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "Title");
  EXPECT_TRUE(Stack().empty());
}

TEST_F(NavigationTest, EscapePressesTheBackButtonOnceEvenWithTwoOnScreen) {
  runtime.LoadSceneNow("Title");
  Navigate([](SceneControl& c) { c.GotoScene("GamePlay"); });
  Navigate([](SceneControl& c) { c.GotoScene("Shop"); });
  int presses = 0;
  for (const char* name : {"BackA", "BackB"}) {
    GameObject* object = GameObject::Create(name);
    // The listener only counts; the move itself comes from BackButton. Were both buttons pressed,
    // presses would be 2 and the stack {Title, GamePlay} would lose both entries instead of one.
    object->AddComponent<engine::Button>()->onClick.AddListener([&presses] { ++presses; });
    object->AddComponent<game::BackButton>();
  }
  Frames(1);
  engine::InputEvent key;
  key.type = engine::InputEventType::Key;
  key.key = engine::KeyCode::Escape;
  runtime.InjectEvent(key);
  Frames(3);
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "GamePlay");
  EXPECT_EQ(Stack(), std::vector<std::string>{"Title"});
}

TEST_F(NavigationTest, ExitButtonNeverShowsAndPlatformControlHidesOnlyWhatIsOffOnThePhone) {
  runtime.LoadSceneNow("Title");
  GameObject* exit = GameObject::Create("Exit");
  exit->AddComponent<game::ExitButton>();
  struct Case {
    bool isPcOff, isAndroidOff, visible;
  };
  std::vector<std::pair<GameObject*, bool>> elements;
  // All four combinations: visibility follows isAndroidOff alone, and isPcOff changes nothing
  // here.
  for (const Case& c : {Case{false, false, true}, Case{true, false, true}, Case{false, true, false}, Case{true, true, false}}) {
    GameObject* element = GameObject::Create("Element");
    auto* control = element->AddComponent<game::PlatformControl>();
    control->isPcOff = c.isPcOff;
    control->isAndroidOff = c.isAndroidOff;
    elements.emplace_back(element, c.visible);
  }
  Frames(1);
  EXPECT_FALSE(exit->IsActiveSelf());
  for (auto [element, visible] : elements) EXPECT_EQ(element->IsActiveSelf(), visible);
  exit->GetComponent<game::ExitButton>()->OnExitApp();
  EXPECT_TRUE(engine::Application::IsQuitRequested());
  // The request is static state of Application, so it is cleared before another test can see it.
  engine::Application::ResetQuitRequest();
}

}  // namespace
}  // namespace gametest
