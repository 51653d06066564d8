/*
 * Checks how a time becomes an animated value, from the easing functions up to the ready-made
 * clips. ApplyEase shapes the progress between two keys, AnimationClip sorts and filters the keys
 * and interpolates between them, and Sample reads the curves of a clip at one moment.
 * AnimationLibrary hands out shared, constant clips by name. Clips are plain data evaluated on
 * demand, so nothing here needs a runtime or frames. A property without a curve gives an empty
 * optional, so results are dereferenced only where a curve is known to exist.
 */
#include "engine/anim/AnimationClip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/anim/AnimationLibrary.h"

namespace engine {
namespace {

TEST(EasingTest, EveryCurveStartsAtZeroEndsAtOneAndClamps) {
  for (Ease ease : {Ease::Linear, Ease::EaseIn, Ease::EaseOut, Ease::EaseInOut, Ease::BackOut, Ease::Step}) {
    EXPECT_NEAR(ApplyEase(ease, 0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(ApplyEase(ease, 1.0f), 1.0f, 1e-6f);
    EXPECT_NEAR(ApplyEase(ease, -3.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(ApplyEase(ease, 7.0f), 1.0f, 1e-6f);
  }
  struct Case {
    Ease ease;
    float t, expected;
  };
  // The expected values follow from cubic curves. EaseIn at 0.5 is 0.5^3 = 0.125 and EaseOut
  // mirrors it as 1 - 0.125 = 0.875. EaseInOut is 4 * 0.25^3 = 0.0625 at 0.25 and 1 - 0.0625 =
  // 0.9375 at 0.75. Step stays at 0 until the very end.
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},   {Ease::EaseIn, 0.5f, 0.125f},   {Ease::EaseOut, 0.5f, 0.875f},
      {Ease::EaseInOut, 0.25f, 0.0625f}, {Ease::EaseInOut, 0.75f, 0.9375f}, {Ease::Step, 0.99f, 0.0f},
  };
  for (const Case& c : cases) EXPECT_NEAR(ApplyEase(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease) << " " << c.t;
  // BackOut overshoots by about a tenth, then settles.
  float peak = 0;
  for (int i = 0; i <= 100; ++i) peak = std::max(peak, ApplyEase(Ease::BackOut, static_cast<float>(i) / 100.0f));
  EXPECT_GT(peak, 1.05f);
  EXPECT_LT(peak, 1.15f);
}

TEST(AnimationClipTest, CurvesInterpolateWithTheEaseOfTheStretchAndHoldTheirEnds) {
  AnimationClip clip("Test");
  // The keys are given out of order on purpose. A key's ease shapes the stretch that starts at it,
  // so EaseIn governs 0 to 1 s and Linear governs 1 to 2 s; the last key starts no stretch and
  // needs no ease.
  clip.SetCurve(AnimatedProperty::PositionX, {{1.0f, 10.0f, Ease::Linear}, {0.0f, 0.0f, Ease::EaseIn}, {2.0f, 30.0f}});
  EXPECT_FLOAT_EQ(clip.Length(), 2.0f);
  ASSERT_EQ(clip.Curve(AnimatedProperty::PositionX).size(), 3u);
  EXPECT_FLOAT_EQ(clip.Curve(AnimatedProperty::PositionX)[0].time, 0.0f);  // sorted
  struct Case {
    float time, value;
  };
  // At 0.5 s the eased progress is 0.125, so the value is 10 * 0.125 = 1.25. At 1.5 s it is 10 +
  // 0.5 * 20 = 20. Times before the first key or after the last hold the value of that key.
  const Case cases[] = {{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 1.25f}, {1.0f, 10.0f}, {1.5f, 20.0f}, {2.0f, 30.0f}, {9.0f, 30.0f}};
  for (const Case& c : cases) EXPECT_NEAR(*clip.Evaluate(AnimatedProperty::PositionX, c.time), c.value, 1e-4f) << c.time;
  EXPECT_EQ(clip.Evaluate(AnimatedProperty::ScaleX, 0.5f), std::nullopt);
  // A NaN time compares false with every key time, yet it must still give a defined result: the
  // value of the first key.
  EXPECT_FLOAT_EQ(*clip.Evaluate(AnimatedProperty::PositionX, std::numeric_limits<float>::quiet_NaN()), 0.0f);

  // Two keys at one time make a jump: before it the first, from it on the second.
  clip.SetCurve(AnimatedProperty::Alpha, {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {1.5f, 1.0f}});
  EXPECT_FLOAT_EQ(*clip.Evaluate(AnimatedProperty::Alpha, 0.999f), 0.0f);
  EXPECT_FLOAT_EQ(*clip.Evaluate(AnimatedProperty::Alpha, 1.0f), 1.0f);

  // Sample reads both curves at the same time and leaves properties without a curve empty, so a
  // caller can tell "not animated" from a value of zero.
  const AnimationSample sample = clip.Sample(1.5f);
  EXPECT_FLOAT_EQ(*sample.Get(AnimatedProperty::PositionX), 20.0f);
  EXPECT_FLOAT_EQ(*sample.Get(AnimatedProperty::Alpha), 1.0f);
  EXPECT_FALSE(sample.Get(AnimatedProperty::PositionY).has_value());
}

TEST(AnimationClipTest, BadKeysAreDroppedAndEmptyCurvesRemoved) {
  AnimationClip clip("Test");
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The negative time, the NaN time and the NaN value are dropped, which leaves the keys at 0.25 s
  // and 3 s. Time 0 then lies before the first key and holds its value, 2.
  clip.SetCurve(AnimatedProperty::ScaleX, {{-1.0f, 5.0f}, {nan, 1.0f}, {0.5f, nan}, {0.25f, 2.0f}, {3.0f, 4.0f}});
  ASSERT_EQ(clip.Curve(AnimatedProperty::ScaleX).size(), 2u);
  EXPECT_FLOAT_EQ(clip.Length(), 3.0f);
  EXPECT_FLOAT_EQ(*clip.Evaluate(AnimatedProperty::ScaleX, 0.0f), 2.0f);
  // Setting an empty key list removes the curve, and the length has to shrink with it instead of
  // keeping the old 3 s.
  clip.SetCurve(AnimatedProperty::ScaleX, {});
  EXPECT_FLOAT_EQ(clip.Length(), 0.0f);
  EXPECT_EQ(clip.Evaluate(AnimatedProperty::ScaleX, 0.0f), std::nullopt);
}

TEST(AnimationClipTest, LoopingClipsWrapAroundTheirLength) {
  AnimationClip clip("Spin", AnimationClip::Wrap::Loop);
  clip.SetCurve(AnimatedProperty::RotationZ, {{0.0f, 0.0f}, {2.0f, 360.0f}});
  // 2.5 s wraps to 0.5 s, a quarter of the 2 s length, hence 90 degrees. 5 s wraps twice to 1 s,
  // hence 180. The keys name no ease, so these values also pin the default to linear.
  EXPECT_NEAR(*clip.Sample(2.5f).Get(AnimatedProperty::RotationZ), 90.0f, 1e-3f);
  EXPECT_NEAR(*clip.Sample(5.0f).Get(AnimatedProperty::RotationZ), 180.0f, 1e-3f);
}

TEST(AnimationLibraryTest, EveryNamedClipMovesFromItsStartToItsEndAndEasesOut) {
  struct Case {
    const char* name;
    AnimatedProperty property;
    float from, to;
  };
  // One property stands for each clip. ScaleOut grows from 0.01 to full size and ScaleIn shrinks
  // back to 0.01, which is easy to read the wrong way round.
  const Case cases[] = {
      {"SlideUp", AnimatedProperty::PositionY, -2000, 0},         {"SlideDown", AnimatedProperty::PositionY, 0, -2000},
      {"ScaleOut", AnimatedProperty::ScaleX, 0.01f, 1},           {"ScaleIn", AnimatedProperty::ScaleY, 1, 0.01f},
      {"FromCenterToLeft", AnimatedProperty::PositionX, 0, -1080}, {"FromCenterToRight", AnimatedProperty::PositionX, 0, 1080},
      {"LeftToCenter", AnimatedProperty::PositionX, -1080, 0},    {"RightToCenter", AnimatedProperty::PositionX, 1080, 0},
  };
  // The count ties this table to the library: eight transitions plus the floating text make nine.
  // Adding a clip to the library fails here until the table is extended.
  ASSERT_EQ(AnimationLibrary::Names().size(), std::size(cases) + 1) << "the transitions and the floating text";
  for (const Case& c : cases) {
    std::shared_ptr<const AnimationClip> clip = AnimationLibrary::Find(c.name);
    ASSERT_NE(clip, nullptr) << c.name;
    EXPECT_EQ(clip->Name(), c.name);
    EXPECT_GE(clip->Length(), 0.25f) << c.name;
    EXPECT_LE(clip->Length(), 0.35f) << c.name;
    EXPECT_FLOAT_EQ(*clip->Evaluate(c.property, 0.0f), c.from) << c.name;
    EXPECT_FLOAT_EQ(*clip->Evaluate(c.property, clip->Length()), c.to) << c.name;
    // Eased out: more than half of the way is covered in the first third of the time.
    const float third = *clip->Evaluate(c.property, clip->Length() / 3.0f);
    // The absolute differences make one check serve both directions. SlideUp has 2000 to cover, so
    // it must have moved more than 1000 after a third of its time; a linear curve would have moved
    // only about 667.
    EXPECT_GT(std::fabs(third - c.from), std::fabs(c.to - c.from) * 0.5f) << c.name;
    // A slide moves along one axis only.
    if (c.property == AnimatedProperty::PositionX) {
      EXPECT_TRUE(clip->Curve(AnimatedProperty::PositionY).empty()) << c.name;
    }
  }
  EXPECT_EQ(AnimationLibrary::Find("Bounce"), nullptr);
  EXPECT_EQ(AnimationLibrary::Names().back(), "FloatUpAndFade");
  EXPECT_EQ(AnimationLibrary::Find("SlideUp"), AnimationLibrary::Find("SlideUp"));  // one shared definition
}

TEST(AnimationLibraryTest, FloatingTextPopsRisesFromLocalZeroAndFadesOutOnlyInItsSecondHalf) {
  std::shared_ptr<const AnimationClip> clip = AnimationLibrary::Find("FloatUpAndFade");
  ASSERT_NE(clip, nullptr);
  const float length = clip->Length();
  EXPECT_FLOAT_EQ(length, AnimationLibrary::kFloatSeconds);
  EXPECT_FLOAT_EQ(*clip->Evaluate(AnimatedProperty::PositionY, 0), 0.0f) << "starts where the tap was";
  EXPECT_FLOAT_EQ(*clip->Evaluate(AnimatedProperty::PositionY, length), AnimationLibrary::kFloatDistance);
  EXPECT_TRUE(clip->Curve(AnimatedProperty::PositionX).empty()) << "rises straight up";
  float lastY = -1;
  // Thirteen samples cover the clip including both ends, and step 6 falls on the halfway point,
  // where the text must still be fully opaque.
  for (int step = 0; step <= 12; ++step) {
    const float t = length * static_cast<float>(step) / 12.0f;
    const float y = *clip->Evaluate(AnimatedProperty::PositionY, t);
    // Equal heights are allowed, so the text may slow to a stop but may not drop. Starting lastY
    // at -1 lets the first sample, at height 0, pass.
    EXPECT_GE(y, lastY) << "never sinks back, at " << t;
    lastY = y;
    const float alpha = *clip->Evaluate(AnimatedProperty::Alpha, t);
    if (t <= length * 0.5f) {
      EXPECT_FLOAT_EQ(alpha, 1.0f) << "readable first, at " << t;
    }
  }
  EXPECT_FLOAT_EQ(*clip->Evaluate(AnimatedProperty::Alpha, length), 0.0f) << "gone at the end";
  // The pop is the scale starting below full size and ending at exactly 1.
  EXPECT_LT(*clip->Evaluate(AnimatedProperty::ScaleX, 0), 1.0f);
  EXPECT_FLOAT_EQ(*clip->Evaluate(AnimatedProperty::ScaleX, length), 1.0f);
  EXPECT_EQ(clip->WrapMode(), AnimationClip::Wrap::Once);
}

}  // namespace
}  // namespace engine
