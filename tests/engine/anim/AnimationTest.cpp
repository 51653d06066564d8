#include "engine/anim/Animation.h"

#include "../core/CoreFixture.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace enginetest {
namespace {

using engine::AnimatedProperty;
using engine::Animation;
using engine::AnimationClip;
using engine::GameObject;
using engine::Vector3;

// The runtime steps 20 ms a frame.
class AnimationTest : public CoreTest {
 protected:
  AnimationTest() {
    object = GameObject::Create("Panel");
    animation = object->AddComponent<Animation>();
  }
  GameObject* object;
  Animation* animation;
};

TEST_F(AnimationTest, PlayShowsTheFirstPoseAtOnceThenAdvancesWithGameTimeUntilTheEnd) {
  animation->AddLibraryClips({"SlideUp", "SlideDown"});
  object->GetTransform().SetLocalPosition({30, 500, 1});
  // Played from game code during a frame, as a click handler or Update would.
  Recorder* caller = AddRecorder(object, "caller");
  bool played = false;
  caller->onUpdate = [&] {
    if (!played) played = animation->Play("SlideUp");
  };
  Frames(1);
  ASSERT_TRUE(played);
  EXPECT_TRUE(animation->IsPlaying());
  EXPECT_TRUE(animation->IsPlaying("SlideUp"));
  // The frame it started in shows the first pose; only y is animated, x and z stay.
  EXPECT_EQ(object->GetTransform().LocalPosition(), (Vector3{30, -2000, 1}));
  float last = -2000;
  int frames = 0;
  while (animation->IsPlaying() && frames < 100) {
    Frames(1);
    ++frames;
    const float y = object->GetTransform().LocalPosition().y;
    EXPECT_GT(y, last);  // always on the way up
    last = y;
  }
  EXPECT_EQ(frames, 15);  // 0.3 s at 20 ms a frame
  EXPECT_EQ(object->GetTransform().LocalPosition(), (Vector3{30, 0, 1}));
  Frames(2);
  EXPECT_EQ(object->GetTransform().LocalPosition(), (Vector3{30, 0, 1}));  // the end pose stays
}

TEST_F(AnimationTest, PlayingAnotherClipReplacesTheFirstAndStopKeepsThePose) {
  animation->AddLibraryClips({"ScaleOut", "ScaleIn"});
  float alpha = -1;
  animation->SetAlphaTarget([&](float a) { alpha = a; });
  animation->Play("ScaleOut");
  EXPECT_FLOAT_EQ(alpha, 0.0f);
  Frames(5);
  animation->Play("ScaleIn");
  EXPECT_TRUE(animation->IsPlaying("ScaleIn"));
  EXPECT_FALSE(animation->IsPlaying("ScaleOut"));
  EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().x, 1.0f);  // ScaleIn starts from full size
  Frames(4);
  const Vector3 scale = object->GetTransform().LocalScale();
  EXPECT_LT(scale.x, 1.0f);
  EXPECT_EQ(scale.x, scale.y);
  animation->Stop();
  EXPECT_FALSE(animation->IsPlaying());
  Frames(3);
  EXPECT_EQ(object->GetTransform().LocalScale(), scale);
}

TEST_F(AnimationTest, AlphaCurvesFadeACanvasGroupOnTheObject) {
  auto* group = object->AddComponent<engine::CanvasGroup>();
  animation->AddLibraryClips({"ScaleOut", "SlideUp"});
  animation->Play("ScaleOut");
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
  Frames(20);
  EXPECT_FALSE(animation->IsPlaying());
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
  EXPECT_EQ(object->GetTransform().LocalScale(), (Vector3{1, 1, 1}));
  group->alpha = 0.5f;
  animation->Play("SlideUp");  // a clip without an alpha curve leaves the group alone
  Frames(20);
  EXPECT_FLOAT_EQ(group->alpha, 0.5f);
}

TEST_F(AnimationTest, UnknownClipsAndInactiveObjectsDoNotPlay) {
  animation->AddLibraryClips({"LeftToCenter"});
  EXPECT_FALSE(animation->Play("RightToCenter"));
  EXPECT_FALSE(animation->IsPlaying());
  EXPECT_FALSE(animation->AddLibraryClips({"NoSuchClip", "RightToCenter"}));
  EXPECT_EQ(animation->ClipCount(), 2);
  object->SetActive(false);
  EXPECT_FALSE(animation->Play("RightToCenter"));
  object->SetActive(true);
  ASSERT_TRUE(animation->Play("RightToCenter"));
  // Deactivating the object stops its clip, so a wait for the clip's end ends too.
  object->SetActive(false);
  EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(AnimationTest, TheDefaultClipPlaysAutomaticallyWhenEnabledAndPausesWithGameTime) {
  GameObject* splash = GameObject::Create("Splash");
  splash->SetActive(false);
  auto* intro = splash->AddComponent<Animation>();
  auto clip = std::make_shared<AnimationClip>("Intro");
  clip->SetCurve(AnimatedProperty::RotationZ, {{0.0f, 0.0f}, {0.1f, 90.0f}});
  intro->AddClip(clip);
  EXPECT_EQ(intro->DefaultClip(), "Intro");
  intro->SetPlayAutomatically(true);
  splash->SetActive(true);
  EXPECT_TRUE(intro->IsPlaying("Intro"));
  engine::Time::SetTimeScale(0);
  Frames(10);
  EXPECT_TRUE(intro->IsPlaying());
  EXPECT_FLOAT_EQ(splash->GetTransform().LocalEulerAngles().z, 0.0f);
  engine::Time::SetTimeScale(1);
  Frames(6);
  EXPECT_FALSE(intro->IsPlaying());
  EXPECT_FLOAT_EQ(splash->GetTransform().LocalEulerAngles().z, 90.0f);
  // Replacing the playing clip under its name stops it.
  EXPECT_TRUE(intro->Play());
  intro->AddClip(std::make_shared<AnimationClip>("Intro"));
  EXPECT_FALSE(intro->IsPlaying());
}

}  // namespace
}  // namespace enginetest
