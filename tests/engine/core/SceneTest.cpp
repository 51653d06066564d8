/*
 * Loads, reloads and fails to load scenes whose builders leave recorders behind, then reads the
 * journal to see which objects woke or died and in what order. The fixture starts inside a running
 * first scene. An asynchronous request only takes effect in a frame, so the tests run one before
 * they look at the active scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "CoreFixture.h"
#include "engine/core/SceneManager.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::SceneManager;
using ::testing::ElementsAre;

class SceneTest : public CoreTest {
 protected:
  // The frame lets the first scene pass its Start and first Update, and clearing the journal
  // afterwards leaves only what a test causes.
  SceneTest() {
    SceneManager::RegisterScene("First", [this] { AddRecorder(GameObject::Create("FirstRoot"), "first"); });
    SceneManager::RegisterScene("Second", [this] {
      // Notes the active name from inside the builder, which shows that the name changes before
      // the new objects are made.
      journal.push_back("build Second as " + SceneManager::GetActiveSceneName());
      GameObject* root = GameObject::Create("SecondRoot");
      AddRecorder(root, "second");
      // Wired before anything woke up: children can be made after the components.
      GameObject::Create("Child", root);
    });
    runtime.LoadSceneNow("First");
    Frames(1);
    journal.clear();
  }
};

TEST_F(SceneTest, AsyncLoadLetsTheOldSceneFinishItsFrame) {
  GameObject* root = runtime.FindObject("FirstRoot");
  ASSERT_NE(root, nullptr);
  Recorder* first = root->GetComponent<Recorder>();
  ASSERT_NE(first, nullptr);
  first->onUpdate = [] { SceneManager::LoadSceneAsync("Second"); };
  Frames(1);
  // The new scene is built while the old one still exists. The old objects are then disabled and
  // destroyed before the new ones wake, so the two scenes are never awake together.
  EXPECT_THAT(journal, ElementsAre("first.Update", "build Second as Second", "first.OnDisable", "first.OnDestroy",
                                   "second.Awake", "second.OnEnable"));
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "Second");
  EXPECT_EQ(runtime.FindObject("FirstRoot"), nullptr);
  EXPECT_NE(runtime.FindObject("SecondRoot/Child"), nullptr);
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndChangesNothing) {
  SceneManager::LoadSceneAsync("Nowhere");
  Frames(1);
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "First");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Nowhere"), std::string::npos);
  EXPECT_NE(runtime.FindObject("FirstRoot"), nullptr);
}

TEST_F(SceneTest, BuilderThatThrowsKeepsTheCurrentScene) {
  SceneManager::RegisterScene("Broken", [this] {
    AddRecorder(GameObject::Create("Half"), "half");
    throw std::runtime_error("no art");
  });
  SceneManager::LoadSceneAsync("Broken");
  Frames(1);
  // The active name is First again although a builder runs under its own scene's name, and the
  // object made before the throw is gone.
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "First");
  EXPECT_EQ(runtime.FindObject("Half"), nullptr);
  EXPECT_NE(runtime.FindObject("FirstRoot"), nullptr);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("no art"), std::string::npos);
  EXPECT_THAT(journal, ElementsAre("first.Update"));  // the half-built scene never woke up
}

TEST_F(SceneTest, ReloadRebuildsAndKeptObjectsSurvive) {
  GameObject* kept = GameObject::Create("Kept");
  AddRecorder(kept, "kept");
  GameObject::DontDestroyOnLoad(kept);
  // A Ref turns false once its object is destroyed, so it can be tested after the reload where a
  // raw pointer would dangle. The same path then finds a newly built object.
  Ref<GameObject> oldRoot = runtime.FindObject("FirstRoot");
  SceneManager::ReloadActiveScene();
  Frames(1);
  EXPECT_FALSE(oldRoot);
  EXPECT_NE(runtime.FindObject("FirstRoot"), nullptr);
  EXPECT_EQ(runtime.FindObject("Kept"), kept);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "kept.OnDestroy"), 0);
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "First");
}

TEST_F(SceneTest, LastRequestOfAFrameWins) {
  SceneManager::LoadSceneAsync("Second");
  SceneManager::LoadSceneAsync("First");
  Frames(1);
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "First");
  // The builder of Second journals its run, so a count of zero proves that the replaced request
  // was dropped and not built first.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "build Second as Second"), 0);
}

}  // namespace
}  // namespace enginetest
