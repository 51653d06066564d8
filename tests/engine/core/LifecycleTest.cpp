/*
 * Checks the order of component hooks by comparing a shared journal, filled by recorder
 * components, with the exact expected sequence. Awake and OnEnable run synchronously when a
 * component is added to an active object or its object becomes active, while Start and Update need
 * a frame. The tests therefore check the journal both before and after running frames. The
 * singleton tests use a component of their own that calls back into the lookup from its Awake.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "CoreFixture.h"
#include "engine/core/Singleton.h"

namespace enginetest {
namespace {

using engine::GameObject;
using ::testing::ElementsAre;

TEST_F(CoreTest, HooksRunInOrderAndStartOnlyOnce) {
  GameObject* object = GameObject::Create("A");
  AddRecorder(object, "a");
  EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable"));
  Frames(2);
  EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"));
}

// The child is active itself but not in the hierarchy, so nothing runs until the parent is
// activated. Switching the parent off and on before the first frame repeats OnEnable but not
// Awake, and Start still waits for the frame.
TEST_F(CoreTest, InactiveObjectWakesOnlyWhenActivated) {
  GameObject* parent = GameObject::Create("Parent");
  GameObject* child = GameObject::Create("Child", parent);
  parent->SetActive(false);
  AddRecorder(child, "c");
  Frames(1);
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(child->IsActiveSelf());
  EXPECT_FALSE(child->IsActiveInHierarchy());
  parent->SetActive(true);
  EXPECT_THAT(journal, ElementsAre("c.Awake", "c.OnEnable"));
  parent->SetActive(false);
  parent->SetActive(true);
  Frames(1);
  EXPECT_THAT(journal, ElementsAre("c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable", "c.Start", "c.Update"));
}

TEST_F(CoreTest, DisabledComponentSkipsUpdateAndKeepsItsStart) {
  GameObject* object = GameObject::Create("A");
  Recorder* recorder = AddRecorder(object, "a");
  Frames(1);
  // OnDisable is journalled by this call and the next frame adds nothing. After enabling again,
  // Update resumes without a second Start.
  recorder->SetEnabled(false);
  Frames(1);
  recorder->SetEnabled(true);
  Frames(1);
  EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.OnDisable", "a.OnEnable", "a.Update"));
}

TEST_F(CoreTest, ComponentAddedDuringUpdateStartsNextFrame) {
  GameObject* object = GameObject::Create("A");
  Recorder* first = AddRecorder(object, "a");
  first->onUpdate = [&] {
    // The size check limits this to one addition; without it a further recorder would be added in
    // each frame.
    if (object->GetComponents<Recorder>().size() == 1) AddRecorder(object, "b");
  };
  Frames(1);
  EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "b.Awake", "b.OnEnable"));
  journal.clear();
  Frames(1);
  // Pending Starts run before the frame's Updates, so b.Start comes even before the Update of the
  // older component.
  EXPECT_THAT(journal, ElementsAre("b.Start", "a.Update", "b.Update"));
}

TEST_F(CoreTest, ExceptionInHookIsLoggedWithObjectAndComponentAndFrameGoesOn) {
  GameObject* parent = GameObject::Create("Screen");
  GameObject* object = GameObject::Create("Broken", parent);
  Recorder* broken = AddRecorder(object, "x");
  broken->onUpdate = [] { throw std::runtime_error("boom"); };
  broken->onStart = [] { throw std::logic_error("bad start"); };
  AddRecorder(GameObject::Create("Other"), "o");
  Frames(2);
  // One error from Start and one from Update in each of the two frames. A failed Start does not
  // stop the component from being updated, and a failed Update is tried again in the next frame.
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_NE(errors[0].find("Start"), std::string::npos);
  EXPECT_NE(errors[0].find("bad start"), std::string::npos);
  EXPECT_NE(errors[1].find("Screen/Broken"), std::string::npos);
  EXPECT_NE(errors[1].find("enginetest::Recorder"), std::string::npos);
  EXPECT_NE(errors[1].find("boom"), std::string::npos);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "o.Update"), 2);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "x.Update"), 2);
}

TEST_F(CoreTest, SetParentRefusesCyclesAndMovesActivity) {
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B", a);
  // B is already a child of A, so this would close a loop. The call logs an error and leaves A a
  // root.
  a->SetParent(b);
  EXPECT_EQ(a->GetParent(), nullptr);
  EXPECT_EQ(errors.size(), 1u);
  GameObject* hidden = GameObject::Create("Hidden");
  hidden->SetActive(false);
  AddRecorder(b, "b");
  // Moving under an inactive parent disables the component at once, with no frame in between.
  b->SetParent(hidden);
  EXPECT_THAT(journal, ElementsAre("b.Awake", "b.OnEnable", "b.OnDisable"));
  EXPECT_EQ(runtime.FindObject("Hidden/B"), b);
}

class Model : public engine::Component {
 public:
  int awakes = 0;
  Model* seenInAwake = nullptr;

 protected:
  void Awake() override {
    ++awakes;
    // Asks for the singleton while it is still being created. If the instance were stored only
    // after Awake, this lookup would not find it and would set about making another.
    seenInAwake = engine::Singleton<Model>::Instance("GameModel");
  }
};

TEST_F(CoreTest, SingletonIsStoredBeforeAwakeAndSurvivesSceneLoads) {
  runtime.RegisterScene("Next", [] { GameObject::Create("Root"); });
  Model* model = engine::Singleton<Model>::Instance("GameModel");
  EXPECT_EQ(model->awakes, 1);
  EXPECT_EQ(model->seenInAwake, model);
  // These flags go with the object outliving the scene load below, after which both the lookup and
  // the path search must still give the same object.
  EXPECT_EQ(model->GetGameObject().hideFlags, engine::HideFlags::HideAndDontSave);
  runtime.LoadSceneNow("Next");
  EXPECT_EQ(engine::Singleton<Model>::Instance("GameModel"), model);
  EXPECT_EQ(runtime.FindObject("GameModel"), &model->GetGameObject());
}

TEST_F(CoreTest, SingletonMadeInsideSceneBuilderWakesAtOnce) {
  // Starts at -1 so that a builder that never ran cannot be mistaken for one that saw zero awakes.
  // The singleton must already be awake inside the builder, although the scene around it is still
  // being built.
  int awakesSeenByBuilder = -1;
  runtime.RegisterScene("Next", [&] { awakesSeenByBuilder = engine::Singleton<Model>::Instance("GameModel")->awakes; });
  runtime.LoadSceneNow("Next");
  EXPECT_EQ(awakesSeenByBuilder, 1);
}

}  // namespace
}  // namespace enginetest
