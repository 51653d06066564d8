/*
 * Checks how a text label is wrapped, aligned, sized and drawn, using a null font whose
 * measurements can be worked out by hand. Each test builds a label on the fixture's canvas, runs
 * frames, then reads either the label's own layout results or the draws recorded for the last
 * frame. Layout is in canvas units while recorded draws are in output pixels, at half that scale,
 * so expected numbers change unit between the two.
 */
#include "UiFixture.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::Object;
using engine::RecordedDraw;
using engine::Text;
using engine::TextAnchor;
using engine::Vector2;

// The null font: each character is half the size wide, a line the size high.
class TextTest : public UiTest {
 protected:
  // The box gets no image, so the label's lines are the only draws a test has to count.
  Text* Label(const std::string& text, Vector2 box, int size = 40) {
    GameObject* o = Box("Label", nullptr, box, {}, false);
    auto* label = o->AddComponent<Text>();
    label->SetFontSize(size);
    label->SetText(text);
    return label;
  }
  // Holds the last frame only, so run a frame after changing a label and before reading this.
  const std::vector<RecordedDraw>& Drawn() const { return backend.renderer.LastFrame(); }
};

TEST_F(TextTest, LinesAreRasterisedAtTheOutputSizeAndDrawnPixelForPixel) {
  Label("Shop", {400, 100}, 40);
  Frames(1);
  ASSERT_EQ(Drawn().size(), 1u);
  // Half-size output: 20 pixels high, 4 characters of 10 pixels.
  EXPECT_EQ(Drawn()[0].source, (engine::RectInt{0, 0, 40, 20}));
  // The drawn quad measures the same 40 x 20 pixels as its source, so the text is not rescaled.
  EXPECT_FLOAT_EQ(Drawn()[0].corners[1].x - Drawn()[0].corners[0].x, 40);
  EXPECT_FLOAT_EQ(Drawn()[0].corners[3].y - Drawn()[0].corners[0].y, 20);
}

TEST_F(TextTest, AlignmentPlacesTheBlockInsideTheRectangle) {
  Text* label = Label("abcd", {400, 200}, 40);  // 80 x 40 units
  struct Case {
    TextAnchor anchor;
    // Canvas y grows upwards, so the top edge is 1060. Centred, the block starts at 540 - 40 = 500
    // and 960 + 20 = 980.
    Vector2 topLeft;  // canvas units
  };
  // The rectangle spans x 340..740, y 860..1060.
  for (const Case& c : {Case{TextAnchor::UpperLeft, {340, 1060}}, Case{TextAnchor::MiddleCenter, {500, 980}},
                        Case{TextAnchor::LowerRight, {660, 900}}}) {
    label->SetAlignment(c.anchor);
    Frames(1);
    ASSERT_EQ(Drawn().size(), 1u);
    Vector2 expected = Pixels(c.topLeft);
    EXPECT_FLOAT_EQ(Drawn()[0].corners[0].x, expected.x) << static_cast<int>(c.anchor);
    EXPECT_FLOAT_EQ(Drawn()[0].corners[0].y, expected.y) << static_cast<int>(c.anchor);
  }
}

TEST_F(TextTest, WrapsToTheWidthAndTruncatesToTheHeight) {
  // Two words with their space need 9 x 20 = 180 units, more than 170, so each word takes its own
  // line.
  Text* label = Label("aaaa bbbb cccc", {170, 80}, 40);  // 20 units a character
  // The third line is listed here although the box is too low for it to be drawn.
  EXPECT_EQ(label->Lines(), (std::vector<std::string>{"aaaa", "bbbb", "cccc"}));
  Frames(1);
  EXPECT_EQ(Drawn().size(), 2u);  // two lines of 40 fit in 80
  label->SetVerticalOverflow(Text::VerticalOverflow::Overflow);
  Frames(1);
  EXPECT_EQ(Drawn().size(), 3u);
  label->SetHorizontalOverflow(Text::HorizontalOverflow::Overflow);
  EXPECT_EQ(label->Lines().size(), 1u);
}

TEST_F(TextTest, PreferredSizeIsTheWidestLineAndTheWrappedHeight) {
  Text* label = Label("aa\nbbbbbb", {100, 10}, 40);
  Vector2 preferred = label->PreferredSize();
  // The width ignores wrapping: six characters of 20 units, wider than the box.
  EXPECT_FLOAT_EQ(preferred.x, 120);
  EXPECT_FLOAT_EQ(preferred.y, 40 * 3);  // "bbbbbb" wraps into two lines of 100
}

TEST_F(TextTest, BestFitTakesTheLargestSizeThatFits) {
  struct Case {
    const char* text;
    Vector2 box;
    Text::HorizontalOverflow overflow;
    int expected;
  };
  // Width sets the first result: ten characters in 200 units leave 20 each, hence size 40. The 26
  // letters fit at no size in the range, so the minimum of 12 is returned.
  for (const Case& c : {Case{"abcdefghij", {200, 60}, Text::HorizontalOverflow::Overflow, 40},
                        Case{"abcdefghij", {100, 60}, Text::HorizontalOverflow::Overflow, 20},
                        Case{"aaaa bbbb", {100, 100}, Text::HorizontalOverflow::Wrap, 50},
                        Case{"abcdefghijklmnopqrstuvwxyz", {20, 20}, Text::HorizontalOverflow::Wrap, 12},
                        // Size 40 would fit on two lines only by cutting the word: a smaller
                        // size keeps it whole.
                        Case{"abcdefghij", {100, 100}, Text::HorizontalOverflow::Wrap, 20},
                        Case{"aaaa bbbbbbbb", {100, 100}, Text::HorizontalOverflow::Wrap, 25}}) {
    Text* label = Label(c.text, c.box);
    label->SetHorizontalOverflow(c.overflow);
    label->SetBestFit(true, 12, 60);
    EXPECT_EQ(label->EffectiveFontSize(), c.expected) << c.text << " in " << c.box.x;
    // Each case removes its label and runs a frame before the next one is built.
    Object::Destroy(&label->GetGameObject());
    Frames(1);
  }
}

TEST_F(TextTest, BestFitLabelIsDrawnAtItsFittedSize) {
  Text* label = Label("abcdefghij", {100, 60});
  label->SetHorizontalOverflow(Text::HorizontalOverflow::Overflow);
  label->SetBestFit(true, 10, 60);
  Frames(1);
  ASSERT_EQ(Drawn().size(), 1u);
  EXPECT_EQ(Drawn()[0].source, (engine::RectInt{0, 0, 50, 10}));  // size 20 at half scale
}

TEST_F(TextTest, UnchangedLabelIsRenderedOnceAndDroppedWhenUnused) {
  Text* label = Label("Money", {400, 100});
  Frames(5);
  EXPECT_EQ(backend.fonts.RenderCount(), 1);
  label->SetText("Money!");
  Frames(1);
  EXPECT_EQ(backend.fonts.RenderCount(), 2);
  // The label is still drawn throughout, so "Money!" stays cached while the unused "Money"
  // outlives its keep time and goes.
  Frames(static_cast<int>(engine::TextCache::kKeepFrames) + 2);
  EXPECT_EQ(engine::UiSystem::Current().Texts().Size(), 1u);
}

}  // namespace
}  // namespace enginetest
