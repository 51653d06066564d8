// The checks scripts run over screenshots: text contrast against the pixels behind the
// letters, and pictures that leave their cells.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/backend/null/NullBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/testing/CellFit.h"
#include "engine/testing/TextContrast.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::GameObject;

// The ratio is (lighter + 0.05) / (darker + 0.05) over relative luminance, so white on black is
// 1.05 / 0.05 = 21 and equal colours give 1. Swapping the arguments must not change it.
TEST(TextContrastTest, RatiosFollowTheWcagFormula) {
  const Color white{1, 1, 1}, black{0, 0, 0};
  EXPECT_NEAR(engine::ContrastRatio(white, black), 21.0, 1e-9);
  EXPECT_NEAR(engine::ContrastRatio(black, white), 21.0, 1e-9);
  EXPECT_NEAR(engine::ContrastRatio(white, white), 1.0, 1e-9);
  // Grey 0x76 has a luminance of about 0.181, hence 1.05 / 0.231 = 4.54. The wider tolerance
  // allows for the rounded expected value.
  EXPECT_NEAR(engine::ContrastRatio(Color::FromRgba8(0x76, 0x76, 0x76), white), 4.54, 0.01);
  EXPECT_NEAR(engine::ContrastRatio(white, Color::FromRgba8(0xFF, 0x8F, 0xAB)), 2.15, 0.01);
}

class ScreenChecksTest : public ::testing::Test {
 protected:
  // The runtime is built from the backend, so backend has to stay declared before runtime: members
  // are initialised in declaration order and destroyed in reverse. The canvas is created in the
  // body, once the runtime exists.
  ScreenChecksTest() : runtime(backend.Backends()) {
    canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
  }
  // The label shows its own name, so it has letters to measure and its path tells which label a
  // result belongs to.
  engine::Text* NewLabel(const std::string& name, engine::Vector2 at, int size, bool bold, Color colour) {
    GameObject* object = GameObject::Create(name, canvas);
    object->GetTransform().SetSizeDelta({200, 60});
    object->GetTransform().SetAnchoredPosition(at);
    auto* text = object->AddComponent<engine::Text>();
    text->SetText(name);
    text->SetFontSize(size);
    text->SetBold(bold);
    text->SetColor(colour);
    return text;
  }
  // Paints the label's box with `background`, and with `letters` a band through its middle.
  void Paint(const engine::Text& label, Color background, Color letters) {
    // Corners 0 and 2 are opposite each other. Taking the minimum and maximum below makes the box
    // independent of whether the mapping flips the vertical axis.
    const auto c = label.GetTransform().WorldCorners();
    const engine::Vector2 a = mapping.ToPixels(c[0]), b = mapping.ToPixels(c[2]);
    const int x0 = static_cast<int>(std::min(a.x, b.x)), x1 = static_cast<int>(std::max(a.x, b.x));
    const int y0 = static_cast<int>(std::min(a.y, b.y)), y1 = static_cast<int>(std::max(a.y, b.y));
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        // The band is 15 rows high: with a box 60 pixels high, rows 23 to 37 from its top. Every
        // third column stays background, so letter and background pixels alternate as they do in
        // real text.
        const bool letter = y > (y0 + y1) / 2 - 8 && y < (y0 + y1) / 2 + 8 && x % 3 != 0;
        Set(drawn, x, y, letter ? letters : background);
        // The bare image gets the background everywhere, so within a label the two images differ
        // just where letters were painted.
        Set(bare, x, y, background);
      }
  }
  // Does no bounds check, so callers must keep x and y inside the image. Components must lie in 0
  // to 1; adding 0.5 rounds to the nearest byte, which brings colours made from bytes back
  // unchanged.
  static void Set(engine::PixelImage& image, int x, int y, Color c) {
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4;
    image.rgba[at] = static_cast<std::uint8_t>(c.r * 255 + 0.5f);
    image.rgba[at + 1] = static_cast<std::uint8_t>(c.g * 255 + 0.5f);
    image.rgba[at + 2] = static_cast<std::uint8_t>(c.b * 255 + 0.5f);
    image.rgba[at + 3] = 255;
  }
  // An opaque white frame of the size the mapping assumes, four bytes a pixel.
  static engine::PixelImage Frame() {
    engine::PixelImage image;
    image.width = 1080;
    image.height = 1920;
    image.rgba.assign(1080u * 1920u * 4u, 255);
    return image;
  }

  engine::NullBackend backend;
  engine::Runtime runtime;
  GameObject* canvas = nullptr;
  engine::Runtime::CanvasMapping mapping;  // one pixel a unit, as a 1080 x 1920 output
  engine::PixelImage drawn = Frame(), bare = Frame();
};

// The labels stand 300 units apart and are 60 high, so painting one cannot overwrite another.
TEST_F(ScreenChecksTest, LabelsAreJudgedAgainstThePixelsBehindTheirLettersWithTheGoalOfTheirSize) {
  const Color pink = Color::FromRgba8(0xFF, 0x8F, 0xAB), ink = Color::FromRgba8(0x5A, 0x3E, 0x4B);
  const Color white{1, 1, 1};
  engine::Text* whiteOnPink = NewLabel("WhiteOnPink", {0, 600}, 40, true, white);
  engine::Text* largeWhiteOnPink = NewLabel("LargeWhiteOnPink", {0, 300}, 76, true, white);
  engine::Text* inkOnPink = NewLabel("InkOnPink", {0, 0}, 40, false, ink);
  // Lies far to the right of the 1080 pixel frame. It is not painted, because Paint would index
  // outside its row.
  engine::Text* offScreen = NewLabel("OffScreen", {4000, 0}, 40, false, ink);
  // The frame runs before Paint reads the corners of the labels.
  runtime.RunFrame();
  Paint(*whiteOnPink, pink, white);
  Paint(*largeWhiteOnPink, pink, white);
  Paint(*inkOnPink, pink, ink);

  const auto results = engine::MeasureLabels({whiteOnPink, largeWhiteOnPink, inkOnPink, offScreen}, mapping, drawn, bare);
  // Results keep the order of the input with the skipped label dropped, so index 2 is InkOnPink.
  ASSERT_EQ(results.size(), 3u) << "the label without letters on screen is left out";
  EXPECT_NEAR(results[0].ratio, 2.15, 0.02);
  // Size 40 bold is still held to the normal goal; size 76 bold below gets the goal for large
  // text. At a ratio of about 2.15 both labels miss their goals.
  EXPECT_EQ(results[0].goal, engine::kTextContrastGoal);
  EXPECT_FALSE(results[0].Meets());
  EXPECT_EQ(results[1].goal, engine::kLargeTextContrastGoal) << "large bold";
  EXPECT_FALSE(results[1].Meets());
  EXPECT_NEAR(results[2].ratio, engine::ContrastRatio(ink, pink), 0.02);
  EXPECT_EQ(results[2].path, "Canvas/InkOnPink");
  EXPECT_GT(results[2].letterPixels, 0);
}

// The cells are 190 units square and the pictures 100, 500 and 60, so a single one is too large.
// Each picture is compared with its own cell, not with the grid.
TEST_F(ScreenChecksTest, APictureLargerThanItsCellIsNamed) {
  GameObject* grid = GameObject::Create("Grid", canvas);
  for (float size : {100.0f, 500.0f, 60.0f}) {
    GameObject* cell = GameObject::Create("Cell", grid);
    cell->GetTransform().SetSizeDelta({190, 190});
    cell->AddComponent<engine::Image>();
    GameObject* picture = GameObject::Create(size > 190 ? "TooBig" : "Fits", cell);
    picture->GetTransform().SetSizeDelta({size, size});
    picture->AddComponent<engine::Image>();
  }
  // A 900 unit picture in a 10 unit cell is far too large, yet it must not be reported while its
  // cell is inactive.
  GameObject* hidden = GameObject::Create("HiddenCell", grid);
  hidden->GetTransform().SetSizeDelta({10, 10});
  GameObject::Create("Big", hidden)->GetTransform().SetSizeDelta({900, 900});
  hidden->GetTransform().Find("Big")->GetGameObject().AddComponent<engine::Image>();
  hidden->SetActive(false);
  runtime.RunFrame();

  const std::vector<std::string> outside = engine::GraphicsOutsideTheirCells(*grid);
  ASSERT_EQ(outside.size(), 1u);
  // The message is searched for a part, so the path may begin above Grid.
  EXPECT_NE(outside[0].find("Grid/Cell/TooBig: 500 x 500"), std::string::npos) << outside[0];
}

}  // namespace
