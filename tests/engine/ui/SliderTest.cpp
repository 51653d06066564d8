#include "UiFixture.h"
#include "engine/ui/Slider.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::Slider;
using engine::Vector2;

// A 400-unit track from x 340 to 740, with a fill and a handle inside it.
class SliderTest : public UiTest {
 protected:
  SliderTest() {
    GameObject* o = Box("Slider", nullptr, {400, 60});
    GameObject* fill = Box("Fill", o, {0, 0});
    fill->GetTransform().SetAnchors({0, 0}, {0, 1});
    GameObject* handle = Box("Handle", o, {40, 60});
    slider = o->AddComponent<Slider>();
    slider->SetFillRect(&fill->GetTransform());
    slider->SetHandleRect(&handle->GetTransform());
    slider->SetRange(0.5f, 2.5f);
    slider->onValueChanged.AddListener([this](float v) { heard.push_back(v); });
    Frames(1);
  }
  Vector2 Track(float t) const { return {340 + 400 * t, 960}; }

  Slider* slider = nullptr;
  std::vector<float> heard;
};

TEST_F(SliderTest, PressSetsTheValueUnderTheFingerAndDragFollowsIt) {
  Down(Track(0.25f));
  EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
  Move(Track(0.26f));  // no drag threshold for a slider
  EXPECT_NEAR(slider->Value(), 1.02f, 1e-4f);
  Move(Track(1.5f));  // past the end: the maximum
  Up(Track(1.5f));
  EXPECT_FLOAT_EQ(slider->Value(), 2.5f);
  EXPECT_FLOAT_EQ(slider->FillRect()->AnchorMax().x, 1);
  EXPECT_FLOAT_EQ(slider->HandleRect()->AnchorMin().x, 1);
  EXPECT_EQ(heard.size(), 3u);
}

TEST_F(SliderTest, ValueIsClampedRoundedAndHeardOnlyWhenItChanges) {
  slider->SetValue(1.0f);
  slider->SetValue(1.0f);
  slider->SetValue(99);
  slider->SetWholeNumbers(true);
  slider->SetValue(1.4f);
  slider->SetValueWithoutNotify(2.0f);
  // Whole numbers: 2.5 becomes 2 (rounding up would leave the range), then 1.4 is 1.
  EXPECT_EQ(heard, (std::vector<float>{1.0f, 2.5f, 2.0f, 1.0f}));
  EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.75f);
  ASSERT_NE(slider->FillRect(), nullptr);
  EXPECT_FLOAT_EQ(slider->FillRect()->AnchorMax().x, 0.75f);
}

TEST_F(SliderTest, NotInteractableSliderIgnoresTheFinger) {
  slider->SetValue(1);
  slider->SetInteractable(false);
  Drag(Track(0.1f), Track(0.9f), 3);
  EXPECT_FLOAT_EQ(slider->Value(), 1);
}

TEST_F(SliderTest, VerticalReversedSliderMeasuresFromTheTop) {
  slider->GetTransform().SetSizeDelta({60, 400});
  slider->SetDirection(Slider::Direction::TopToBottom);
  Frames(1);
  Down({540, 960 + 100});  // a quarter of the way down from the top
  EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.25f);
}

}  // namespace
}  // namespace enginetest
