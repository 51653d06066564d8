/*
 * Checks when objects and components really go away and what a Ref to them gives afterwards.
 * Destroy only marks its target; the hooks run and the memory goes at the end of the frame, and
 * from then on each Ref to it reads as null. The tests follow the order of hooks through the
 * shared journal that Recorder writes, so they clear it or count on its earlier entries.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "CoreFixture.h"
#include "engine/core/Ref.h"

namespace enginetest {

// Kept outside the unnamed namespace because the two functions below take this type and need
// external linkage.
class Opaque : public engine::Component {};
Opaque* PeekOpaque(const engine::Ref<Opaque>& ref);
bool OpaqueAlive(const engine::Ref<Opaque>& ref);

namespace {

using engine::GameObject;
using engine::Object;
using engine::Ref;
using ::testing::ElementsAre;

TEST_F(CoreTest, DestroyWaitsForTheEndOfTheFrameAndTakesTheSubtree) {
  GameObject* parent = GameObject::Create("Parent");
  GameObject* child = GameObject::Create("Child", parent);
  AddRecorder(parent, "p");
  AddRecorder(child, "c");
  Ref<GameObject> parentRef = parent;
  Ref<GameObject> childRef = child;
  Recorder* killer = AddRecorder(GameObject::Create("Killer"), "k");
  bool stillThereAfterDestroy = false;
  killer->onUpdate = [&] {
    // The raw pointer dangles once the parent is gone, so the handle is asked first and later
    // updates leave it alone.
    if (!parentRef) return;
    Object::Destroy(parent);
    Object::Destroy(parent);  // twice is harmless
    stillThereAfterDestroy = parentRef.Get() == parent && childRef.Get() == child && parent->IsDestroying();
  };
  // Awake and OnEnable already ran when the recorders were added. Clearing them leaves only what
  // the frame itself writes.
  journal.clear();
  Frames(1);
  EXPECT_TRUE(stillThereAfterDestroy);
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(runtime.FindObject("Parent"), nullptr);
  // Parent and child both updated in the frame of the Destroy, then both went.
  EXPECT_THAT(journal, ElementsAre("p.Start", "c.Start", "k.Start", "p.Update", "c.Update", "k.Update", "p.OnDisable",
                                   "c.OnDisable", "p.OnDestroy", "c.OnDestroy"));
}

TEST_F(CoreTest, DestroyedComponentLeavesItsObject) {
  GameObject* object = GameObject::Create("A");
  Recorder* recorder = AddRecorder(object, "a");
  Ref<Recorder> ref = recorder;
  Object::Destroy(recorder);
  // The component still gets Start and Update in the first frame, as its destruction waits for the
  // end. The second frame shows that no further Update follows.
  Frames(2);
  EXPECT_FALSE(ref);
  EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
  EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.OnDisable", "a.OnDestroy"));
}

TEST_F(CoreTest, NeverWokenObjectIsDestroyedWithoutHooks) {
  GameObject* object = GameObject::Create("A");
  // Deactivated before the recorder is added, so Awake never runs. Without Awake, neither
  // OnDisable nor OnDestroy may follow.
  object->SetActive(false);
  AddRecorder(object, "a");
  Object::Destroy(object);
  Frames(1);
  EXPECT_TRUE(journal.empty());
}

TEST_F(CoreTest, HandleToAReusedSlotFindsNothing) {
  GameObject* first = GameObject::Create("First");
  Ref<GameObject> stale = first;
  Object::Destroy(first);
  Frames(1);
  GameObject* second = GameObject::Create("Second");  // takes the freed slot
  EXPECT_EQ(stale.Get(), nullptr);
  EXPECT_EQ(Ref<GameObject>(second).Get(), second);
  EXPECT_EQ(Ref<GameObject>().Get(), nullptr);
}

TEST_F(CoreTest, HandleWorksWhereItsTypeIsOnlyDeclared) {
  Opaque* component = GameObject::Create("A")->AddComponent<Opaque>();
  Ref<Opaque> ref = component;
  EXPECT_EQ(PeekOpaque(ref), component);
  EXPECT_TRUE(OpaqueAlive(ref));
  Object::Destroy(component);
  Frames(1);
  EXPECT_EQ(PeekOpaque(ref), nullptr);
  EXPECT_FALSE(OpaqueAlive(ref));
}

TEST_F(CoreTest, TransformCannotBeDestroyedAlone) {
  GameObject* object = GameObject::Create("A");
  // The request is refused with one logged error, since an object always keeps its Transform.
  Object::Destroy(&object->GetTransform());
  Frames(1);
  EXPECT_EQ(&object->GetTransform(), object->GetComponent<engine::Transform>());
  EXPECT_EQ(errors.size(), 1u);
}

// Creates 64 root objects from within a destroy hook, so the set of roots grows while the runtime
// is taking it down.
class MakesRootsWhenDestroyed : public engine::Component {
 protected:
  void OnDestroy() override {
    for (int i = 0; i < 64; ++i) GameObject::Create("Late");
  }
};

// Uses its own runtime in an inner scope, so that the checks can run after it has ended. The
// journal is declared outside because the last hooks still write to it, and "After" must get its
// OnDestroy exactly once despite the new roots.
TEST(RuntimeEnd, ObjectsMadeByTheLastHooksAreSafe) {
  Journal journal;
  {
    engine::Runtime inner;
    GameObject::Create("Maker")->AddComponent<MakesRootsWhenDestroyed>();
    GameObject::Create("After")->AddComponent<Recorder>(&journal, "after");
  }
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "after.OnDestroy"), 1);
}

}  // namespace
}  // namespace enginetest
