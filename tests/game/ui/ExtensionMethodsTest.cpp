/*
 * Covers the helpers that size and trim sprites, fill scroll lists, bind click listeners and wait
 * for animations. The base fixture offers an image to size and a list entry template whose scale
 * and position are deliberately not the defaults. Sprites are made with a transparent border, so
 * that the checks can tell the packed picture from the full, untrimmed one. A second fixture adds
 * a component that runs the waiting routine, because the wait lives only as long as its owner is
 * active.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ExtensionMethods.h"

namespace gametest {
namespace {

using engine::GameObject;

// The border adds 20 on each side: a packed 30x40 gives a full size of 70x80 with the picture at
// offset 20, 20. The pivot is off centre so that a trimmed copy which reset it would be noticed.
std::shared_ptr<engine::Sprite> MakeSprite(const std::string& name, float packedW, float packedH) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  sprite->size = {packedW + 40, packedH + 40};  // untrimmed: a transparent border around
  sprite->trimOffset = {20, 20};
  sprite->trimSize = {packedW, packedH};
  sprite->pivot = {0.25f, 0.75f};
  return sprite;
}

class ExtensionMethodsTest : public ScreenTest {
 protected:
  ExtensionMethodsTest() {
    // Scale and position differ from the defaults so that the list test can see which of them a
    // new entry keeps and which is reset.
    engine::Templates::Register("Test/Entry", [](GameObject* parent) {
      GameObject* entry = GameObject::Create("Entry", parent);
      entry->GetTransform().SetLocalScale({2, 2, 1});
      entry->GetTransform().SetLocalPosition({50, 60, 0});
      entry->AddComponent<engine::Text>();
      return entry;
    });
    icon = GameObject::Create("Icon")->AddComponent<engine::Image>();
  }
  engine::Image* icon = nullptr;
};

TEST_F(ExtensionMethodsTest, ResizedSquareFitsTheLongerPackedSideIntoTheSquare) {
  struct Case {
    float w, h, expectW, expectH;
  };
  // The limit is 100. A packed 200x100 is scaled by 100/200 to 100x50, and 50x200 becomes 25x100.
  // Pictures already inside the square, such as 80x60, keep their size and are not enlarged.
  for (const Case& c : {Case{200, 100, 100, 50}, Case{50, 200, 25, 100}, Case{200, 200, 100, 100}, Case{80, 60, 80, 60},
                      Case{60, 60, 60, 60}}) {
    game::ResizedSquare(icon, MakeSprite("it_01", c.w, c.h), 100, false);
    const engine::Vector2 size = icon->GetTransform().SizeDelta();
    EXPECT_FLOAT_EQ(size.x, c.expectW) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(size.y, c.expectH) << c.w << "x" << c.h;
    EXPECT_TRUE(icon->PreserveAspect());
  }
}

TEST_F(ExtensionMethodsTest, ResizedSpriteLimitsTheHeightFirstAndKeepsNativeSizeWithoutLimits) {
  struct Case {
    float maxWidth, maxHeight, expectW, expectH;
  };
  // Zero means no limit. For a 300x150 picture, height 100 scales by 100/150 to 200x100, and width
  // 100 alone scales by 100/300 to 100x50. With both given only the height counts: 150 is within
  // 200, so the size stays 300x150 although the width limit is 100.
  for (const Case& c : {Case{0, 0, 300, 150}, Case{0, 100, 200, 100}, Case{100, 0, 100, 50}, Case{100, 200, 300, 150}}) {
    game::ResizedSprite(icon, MakeSprite("it_02", 300, 150), c.maxWidth, c.maxHeight);
    const engine::Vector2 size = icon->GetTransform().SizeDelta();
    EXPECT_FLOAT_EQ(size.x, c.expectW) << c.maxWidth << "/" << c.maxHeight;
    EXPECT_FLOAT_EQ(size.y, c.expectH) << c.maxWidth << "/" << c.maxHeight;
  }
}

TEST_F(ExtensionMethodsTest, SpritesAreCleanedTrimmedAndAMissingOneHidesTheImage) {
  // Both the blanks at the ends and the "(Clone)" suffix have to go from the name.
  auto sprite = MakeSprite(" dr_01(Clone) ", 30, 40);
  EXPECT_EQ(game::CleanedSprite(sprite)->name, "dr_01");

  auto trimmed = game::TrimAlpha(sprite);
  EXPECT_NE(trimmed, sprite);
  EXPECT_EQ(trimmed->name, "dr_01");
  EXPECT_FLOAT_EQ(trimmed->size.x, 30);
  EXPECT_FLOAT_EQ(trimmed->size.y, 40);
  EXPECT_FLOAT_EQ(trimmed->pivot.x, 0.25f);

  game::SetSpriteWithMaxHeight(icon, sprite, 20, true);
  EXPECT_TRUE(icon->GetSprite()->name.empty()) << "a trimmed copy for an icon keeps no name";
  EXPECT_FLOAT_EQ(icon->GetTransform().SizeDelta().y, 20);

  game::ChangeSprite(icon, sprite);
  EXPECT_TRUE(icon->GetGameObject().IsActiveSelf());
  // 70 is the packed width 30 plus the border of 20 on both sides.
  EXPECT_FLOAT_EQ(icon->GetTransform().SizeDelta().x, 70) << "native size is the untrimmed size";
  // A null sprite both deactivates the object and disables the image.
  game::ChangeSprite(icon, nullptr);
  EXPECT_FALSE(icon->GetGameObject().IsActiveSelf());
  EXPECT_FALSE(icon->IsEnabled());
  game::ResizedSquare(icon, nullptr, 100, true);  // nothing to show, nothing breaks
  game::ResizedSprite(nullptr, sprite, 10, 10);
}

TEST_F(ExtensionMethodsTest, ScrollListsReplaceTheirEntriesInOrderAtTheOrigin) {
  GameObject* container = GameObject::Create("Container");
  // Puts one entry in first, so that the list has something old to replace.
  game::AddToParent(container, "Test/Entry");
  const std::vector<std::string> names = {"a", "b", "c"};
  std::vector<std::string> seen;
  game::CreateScrollList<std::string, engine::Text>(container, names, "Test/Entry",
                                                    [&](const std::string& name, engine::Text* entry) {
                                                      // A failed assertion leaves only this lambda, not
                                                      // the test; it still keeps the next line from using
                                                      // a null entry.
                                                      ASSERT_NE(entry, nullptr);
                                                      entry->SetText(name);
                                                      seen.push_back(name);
                                                    });
  Frames(1);  // the old entry goes at the end of the frame
  ASSERT_EQ(container->ChildCount(), 3);
  EXPECT_EQ(seen, names);
  for (int i = 0; i < 3; ++i) {
    const engine::Transform& placement = container->GetChild(i)->GetTransform();
    EXPECT_EQ(container->GetChild(i)->GetComponent<engine::Text>()->GetText(), names[static_cast<size_t>(i)]);
    // The template stands at 50, 60, so a zero position shows that it was reset on purpose.
    EXPECT_EQ(placement.LocalPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(placement.LocalScale(), (engine::Vector3{2, 2, 1})) << "the template's scale stays";
  }

  // An empty list just removes the old entries. With no entry to fill, the null callback is never
  // needed.
  game::CreateScrollList<std::string, engine::Text>(container, {}, "Test/Entry", nullptr);
  Frames(1);
  EXPECT_EQ(container->ChildCount(), 0);
  EXPECT_EQ(game::AddToParent(container, "Test/NoSuchTemplate"), nullptr);
  EXPECT_FALSE(errors.empty());
}

TEST_F(ExtensionMethodsTest, OnlyOneCodeListenerAnswersAClickBesidesTheTemplatesOwn) {
  auto* button = GameObject::Create("Button")->AddComponent<engine::Button>();
  std::vector<std::string> calls;
  // Persistent listeners stand for those a template brings along. They survive, while "old" and
  // "first", both added from code, are each replaced by the later one.
  button->onClick.AddPersistentListener([&] { calls.push_back("template"); });
  button->onClick.AddListener([&] { calls.push_back("old"); });
  game::AddOnlyOneClickListener(button, [&] { calls.push_back("first"); });
  game::AddOnlyOneClickListener(button, [&] { calls.push_back("second"); });
  Frames(1);
  button->Press();
  EXPECT_EQ(calls, (std::vector<std::string>{"template", "second"}));
}

// Starts WaitForAnimationToFinish on a component of its own and counts frames to the callback.
class AnimationWaitTest : public ExtensionMethodsTest {
 protected:
  class Host : public engine::Component {};
  // Returns the number of frames until the callback. The five frames after it would reveal a
  // second call.
  int FramesToCallback(engine::Animation* animation, float seconds) {
    int called = 0;
    host->StartRoutine(game::WaitForAnimationToFinish(animation, [&] { ++called; }, seconds));
    const int frames = FramesUntil([&] { return called > 0; });
    Frames(5);
    EXPECT_EQ(called, 1);
    return frames;
  }
  Host* host = GameObject::Create("Host")->AddComponent<Host>();
};

TEST_F(AnimationWaitTest, CallsBackOneFrameAfterAStoppedAnimationPlusTheDelay) {
  auto* animation = GameObject::Create("Anim")->AddComponent<engine::Animation>();
  animation->AddLibraryClips({"ScaleOut"});
  Frames(1);
  EXPECT_EQ(FramesToCallback(animation, 0), 1);
  // A null animation counts as already stopped, so the wait takes the same single frame.
  EXPECT_EQ(FramesToCallback(nullptr, 0), 1);
  // 0.1 s at 20 ms a frame: five more frames.
  EXPECT_NEAR(FramesToCallback(animation, 0.1f), 6, 1);
  animation->Play("ScaleOut");
  // With the clip running and no delay, the long wait can only come from the animation.
  EXPECT_GT(FramesToCallback(animation, 0), 10) << "waits for the clip to end";
}

TEST_F(AnimationWaitTest, NeverCallsBackWhenItsOwnerGoesFirst) {
  auto* animation = GameObject::Create("Anim")->AddComponent<engine::Animation>();
  animation->AddLibraryClips({"ScaleOut"});
  Frames(1);
  animation->Play("ScaleOut");
  int called = 0;
  host->StartRoutine(game::WaitForAnimationToFinish(animation, [&] { ++called; }, 0));
  // Deactivating the owner stops its routine. Sixty frames of 20 ms are 1.2 s, during which a
  // routine still alive could have called back.
  host->GetGameObject().SetActive(false);
  Frames(60);
  EXPECT_EQ(called, 0);
}

}  // namespace
}  // namespace gametest
