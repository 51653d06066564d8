/*
 * Builds small canvases, runs a frame and inspects the draws that the null renderer recorded:
 * their order, corners, colours and clip rectangles. The canvas is 1080 x 1920 units with y
 * upwards, while pixels count y from the top. At the fixture's scale of one half, canvas (x, y)
 * becomes pixel (x / 2, (1920 - y) / 2). The last test uses a window of another shape, where bars
 * shift that mapping.
 */
#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::Image;
using engine::RecordedDraw;
using engine::Vector2;

class CanvasRendererTest : public UiTest {
 protected:
  // Refers to the latest frame's list, so read it again after each call of Frames.
  const std::vector<RecordedDraw>& Drawn() const { return backend.renderer.LastFrame(); }
};

// The colours identify the draws: a parent comes before its child, and the child before the
// parent's next sibling. Deactivating B also removes its child C, and D's image is disabled, which
// leaves A alone.
TEST_F(CanvasRendererTest, DrawsInChildOrderAndSkipsInactiveAndDisabled) {
  GameObject* a = Box("A", nullptr, {100, 100});
  GameObject* b = Box("B", nullptr, {100, 100});
  GameObject* c = Box("C", b, {50, 50});
  GameObject* d = Box("D", nullptr, {100, 100});
  Get<Image>(a).SetColor({1, 0, 0, 1});
  Get<Image>(b).SetColor({0, 1, 0, 1});
  Get<Image>(c).SetColor({0, 0, 1, 1});
  Frames(1);
  ASSERT_EQ(Drawn().size(), 4u);
  EXPECT_EQ(Drawn()[0].vertices[0].color, (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(Drawn()[1].vertices[0].color, (engine::Color{0, 1, 0, 1}));
  EXPECT_EQ(Drawn()[2].vertices[0].color, (engine::Color{0, 0, 1, 1}));
  b->SetActive(false);
  Get<Image>(d).SetEnabled(false);
  Frames(1);
  EXPECT_EQ(Drawn().size(), 1u);
}

TEST_F(CanvasRendererTest, SpriteBakedForTheOutputDensityIsDrawnPixelForPixel) {
  GameObject* o = Box("Icon", nullptr, {}, {-100, 50});
  auto* image = &Get<Image>(o);
  // At density 0.5, 150 x 310 pixels make a native size of 300 x 620 units; the output scale of
  // 0.5 turns that back into 150 x 310 pixels.
  image->SetSprite(MakeSprite({150, 310}, 0.5f));
  image->SetNativeSize();
  Frames(1);
  ASSERT_EQ(Drawn().size(), 1u);
  const RecordedDraw& draw = Drawn()[0];
  ASSERT_EQ(draw.kind, RecordedDraw::Kind::Texture);
  EXPECT_EQ(draw.source, (engine::RectInt{0, 0, 150, 310}));
  // Corners: top-left, top-right, bottom-right, bottom-left, axis-aligned, 150 x 310 pixels.
  EXPECT_FLOAT_EQ(draw.corners[1].x - draw.corners[0].x, 150);
  EXPECT_FLOAT_EQ(draw.corners[3].y - draw.corners[0].y, 310);
  EXPECT_FLOAT_EQ(draw.corners[0].y, draw.corners[1].y);
  EXPECT_FLOAT_EQ(draw.corners[0].x, draw.corners[3].x);
  // The centre sits at canvas (440, 1010): pixels (220, 455).
  EXPECT_FLOAT_EQ((draw.corners[0].x + draw.corners[2].x) / 2, 220);
  EXPECT_FLOAT_EQ((draw.corners[0].y + draw.corners[2].y) / 2, 455);
}

// The object's rectangle stands for the untrimmed 100 x 100 image. The offset runs down from the
// top-left, so the frame starts at x = 490 + 10 and y = 1010 - 30.
TEST_F(CanvasRendererTest, TrimmedSpriteDrawsItsFrameWhereItSatInTheUntrimmedImage) {
  auto sprite = MakeSprite({40, 20}, 1.0f);
  sprite->size = {100, 100};
  sprite->trimOffset = {10, 30};  // units from the top-left
  sprite->trimSize = {40, 20};
  GameObject* o = Box("Trimmed", nullptr, {100, 100});
  Get<Image>(o).SetSprite(sprite);
  Frames(1);
  ASSERT_EQ(Drawn().size(), 1u);
  // Rectangle (490..590, 910..1010) on the canvas; the frame's top-left at (500, 980).
  Vector2 expectedTopLeft = Pixels({500, 980});
  EXPECT_FLOAT_EQ(Drawn()[0].corners[0].x, expectedTopLeft.x);
  EXPECT_FLOAT_EQ(Drawn()[0].corners[0].y, expectedTopLeft.y);
  EXPECT_FLOAT_EQ(Drawn()[0].corners[2].x - Drawn()[0].corners[0].x, 20);  // 40 units at half scale
}

// Offscreen lies beyond the canvas edge. Outside spans y 1510 to 1610, which is still on the
// canvas but above the viewport's top at 1160, so it is the mask that removes it. The viewport
// draws nothing itself.
TEST_F(CanvasRendererTest, OffscreenItemsAreCulledAndMasksClipTheirChildren) {
  Box("Offscreen", nullptr, {100, 100}, {2000, 0});
  GameObject* viewport = Box("Viewport", nullptr, {400, 400}, {}, false);
  viewport->AddComponent<engine::RectMask2D>();
  Box("Inside", viewport, {100, 100});
  Box("Outside", viewport, {100, 100}, {0, 600});
  Frames(1);
  ASSERT_EQ(Drawn().size(), 1u);
  ASSERT_TRUE(Drawn()[0].clip.has_value());
  // The viewport: canvas (340..740, 760..1160) is pixels (170..370, 380..580).
  EXPECT_EQ(*Drawn()[0].clip, (engine::RectInt{170, 380, 200, 200}));
}

TEST_F(CanvasRendererTest, HiddenMaskGraphicIsNotDrawnButStillClips) {
  GameObject* frame = Box("Frame", nullptr, {400, 400});
  frame->AddComponent<engine::Mask>()->showMaskGraphic = false;
  // Larger than the frame on every side, so the clip has to cut it.
  Box("Photo", frame, {600, 600});
  Frames(1);
  ASSERT_EQ(Drawn().size(), 1u);
  EXPECT_EQ(*Drawn()[0].clip, (engine::RectInt{170, 380, 200, 200}));
}

// Group alphas multiply down the tree but a parent's image alpha does not. Popup gets 0.5 of its
// image times 0.5 of its group; Inner gets 0.5 of its own group times 0.5 of the popup's. If the
// popup's image counted too, Inner would be 0.125.
TEST_F(CanvasRendererTest, CanvasGroupAlphaMultipliesDownTheTree) {
  GameObject* popup = Box("Popup", nullptr, {400, 400});
  Get<Image>(popup).SetColor({1, 1, 1, 0.5f});
  GameObject* inner = Box("Inner", popup, {100, 100});
  inner->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
  auto* group = popup->AddComponent<engine::CanvasGroup>();
  group->alpha = 0.5f;
  Frames(1);
  ASSERT_EQ(Drawn().size(), 2u);
  EXPECT_FLOAT_EQ(Drawn()[0].vertices[0].color.a, 0.25f);
  EXPECT_FLOAT_EQ(Drawn()[1].vertices[0].color.a, 0.25f);
  group->alpha = 0;
  Frames(1);
  // At alpha 0 the draws are left out altogether, not recorded as transparent.
  EXPECT_TRUE(Drawn().empty());
}

// Top is created before Bottom, so creation order alone would not put it last; the sorting order
// of its canvas does.
TEST_F(CanvasRendererTest, HigherSortingOrderDrawsLater) {
  GameObject* popupCanvas = GameObject::Create("PopupCanvas");
  popupCanvas->AddComponent<engine::Canvas>()->SetSortingOrder(10);
  Get<Image>(Box("Top", popupCanvas, {100, 100})).SetColor({1, 0, 0, 1});
  Get<engine::Canvas>(canvas).SetSortingOrder(0);
  Get<Image>(Box("Bottom", nullptr, {100, 100})).SetColor({0, 1, 0, 1});
  Frames(1);
  ASSERT_EQ(Drawn().size(), 2u);
  EXPECT_EQ(Drawn()[1].vertices[0].color, (engine::Color{1, 0, 0, 1}));
}

class LetterboxTest : public UiTest {
 protected:
  // The height limits the scale: 960 / 1920 = 0.5 against 1000 / 1080 = 0.93. The canvas is then
  // 540 pixels wide, leaving (1000 - 540) / 2 = 230 on each side.
  LetterboxTest() : UiTest({1000, 960}) {}
};

TEST_F(LetterboxTest, CanvasIsScaledToFitAndCentredBetweenBars) {
  GameObject* full = Box("Full", nullptr, {}, {}, true);
  full->GetTransform().Stretch();
  GameObject* button = Box("Corner", nullptr, {100, 100});
  // Anchored to the bottom-left corner with its centre at (50, 50), the button covers canvas 0 to
  // 100 both ways.
  button->GetTransform().SetAnchors({0, 0}, {0, 0});
  button->GetTransform().SetAnchoredPosition({50, 50});
  Frames(1);
  const auto& drawn = backend.renderer.LastFrame();
  ASSERT_FALSE(drawn.empty());
  // Scale 0.5, bars of 230 pixels on both sides.
  EXPECT_FLOAT_EQ(drawn[0].vertices[0].position.x, 230);
  EXPECT_FLOAT_EQ(drawn[0].vertices[1].position.x, 770);
  // A tap in the bottom-left corner of the canvas, measured in window pixels, hits it.
  EXPECT_EQ(engine::EventSystem::Current().Raycast(runtime.Mapping().ToCanvas({240, 950})), button);
}

}  // namespace
}  // namespace enginetest
