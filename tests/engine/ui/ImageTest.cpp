/*
 * Checks how images turn into draws, first the pure fill geometry on plain rectangles, then whole
 * Image and RawImage components on a canvas. The component tests set properties, run a frame and
 * read what the recording renderer was given: source rectangles in texture pixels with y running
 * down, and corners in output pixels. The output is half the canvas size, so a length in canvas
 * units appears halved in the corners. FillGeometry works with y running up, which is why a bottom
 * part of an image shows up as high row numbers in the source.
 */
#include "UiFixture.h"
#include "engine/ui/FillGeometry.h"
#include "engine/ui/RawImage.h"

namespace enginetest {
namespace {

using engine::FillGeometry;
using engine::GameObject;
using engine::Image;
using engine::Rect;
using engine::RecordedDraw;
using engine::Vector2;

// Adds the pieces up one by one, so pieces that overlapped would count twice and push the sum past
// the expected share.
float TotalArea(const std::vector<FillGeometry::Polygon>& pieces) {
  float area = 0;
  for (const auto& p : pieces) area += FillGeometry::Area(p);
  return area;
}

// One sweep: the share to fill, the start angle in degrees, the direction and the rectangle.
// Angles follow the usual convention with y up, so 90 is the top and -90 the bottom.
struct RadialCase {
  float amount;
  float start;
  bool clockwise;
  Rect rect;
};

class RadialFillTest : public ::testing::TestWithParam<RadialCase> {};

// A radial fill of a rectangle covers exactly its share of a rectangle of any shape, as
// long as the sweep ends on the corners' lines or on whole quarters (where the areas of
// the triangles are exactly proportional).
TEST_P(RadialFillTest, CoversItsShareOfTheRectangle) {
  const RadialCase& c = GetParam();
  // The same rectangle is passed as the full area and as the frame, so nothing is clipped and the
  // area depends on the sweep alone. An amount of 0.125 on 100 x 100 is a triangle with two sides
  // of 50, or 1250, an eighth of 10000.
  auto pieces = FillGeometry::Radial360(c.rect, c.rect, c.amount, c.start, c.clockwise);
  EXPECT_NEAR(TotalArea(pieces), c.amount * c.rect.width * c.rect.height, 0.01f * c.rect.width * c.rect.height);
}

INSTANTIATE_TEST_SUITE_P(Amounts, RadialFillTest,
                         ::testing::Values(RadialCase{0, -90, true, {0, 0, 100, 100}},
                                           RadialCase{0.25f, -90, true, {0, 0, 100, 100}},
                                           RadialCase{0.5f, 90, false, {-50, -20, 100, 40}},
                                           RadialCase{0.75f, 0, true, {0, 0, 100, 100}},
                                           RadialCase{1, 180, true, {10, 10, 30, 90}},
                                           RadialCase{0.125f, -90, true, {0, 0, 100, 100}}));

TEST(FillGeometryTest, ClockwiseQuarterFromTheTopFillsTheTopRightQuarter) {
  Rect r{0, 0, 100, 100};
  auto pieces = FillGeometry::Radial360(r, r, 0.25f, 90, true);
  ASSERT_EQ(pieces.size(), 1u);
  for (Vector2 p : pieces[0]) {
    // With y up, the top right quarter is where x and y are both at least 50. The small slack
    // absorbs rounding of points that lie on the centre lines.
    EXPECT_GE(p.x, 50 - 1e-3f);
    EXPECT_GE(p.y, 50 - 1e-3f);
  }
  // Counter-clockwise, the same quarter lies top-left.
  auto ccw = FillGeometry::Radial360(r, r, 0.25f, 90, false);
  ASSERT_EQ(ccw.size(), 1u);
  for (Vector2 p : ccw[0]) EXPECT_LE(p.x, 50 + 1e-3f);
}

TEST(FillGeometryTest, PiecesAreClippedToTheTrimmedFrame) {
  Rect full{0, 0, 100, 100};
  Rect frame{0, 0, 100, 50};  // only the lower half has pixels
  // A full sweep over 100 x 100, cut down to the 100 x 50 frame, leaves 5000 of the 10000.
  auto pieces = FillGeometry::Radial360(full, frame, 1, -90, true);
  EXPECT_NEAR(TotalArea(pieces), 5000, 1);
  auto upperOnly = FillGeometry::Radial360(full, frame, 0.25f, 90, true);  // top-right quarter
  // This quarter spans y 50 to 100 and touches the frame just along the line y = 50. Such a piece
  // has no area and must be dropped, not returned as a flat polygon.
  EXPECT_TRUE(upperOnly.empty());
}

// The two flags pick the vertical axis and the far end as origin. A quarter of 200 is 50 wide, and
// from the right it starts at 10 + 200 - 50 = 160. Half of 100 from the top starts at 20 + 50 =
// 70. An amount of 2 is treated as 1 and gives the whole rectangle.
TEST(FillGeometryTest, LinearFillGrowsFromItsOrigin) {
  Rect r{10, 20, 200, 100};
  EXPECT_EQ(FillGeometry::Linear(r, 0.25f, false, false), (Rect{10, 20, 50, 100}));
  EXPECT_EQ(FillGeometry::Linear(r, 0.25f, false, true), (Rect{160, 20, 50, 100}));
  EXPECT_EQ(FillGeometry::Linear(r, 0.5f, true, true), (Rect{10, 70, 200, 50}));
  EXPECT_EQ(FillGeometry::Linear(r, 2, true, false), r);
}

class ImageTest : public UiTest {
 protected:
  Image* MakeImage(Vector2 size) {
    GameObject* o = Box("Image", nullptr, size);
    return &Get<Image>(o);
  }
  // Shows the last rendered frame, so a changed property is visible here only after another
  // Frames(1).
  const std::vector<RecordedDraw>& Drawn() const { return backend.renderer.LastFrame(); }
};

TEST_F(ImageTest, HorizontalFillCropsTheSourceToWholePixels) {
  Image* image = MakeImage({200, 100});
  image->SetSprite(MakeSprite({100, 50}));
  image->SetType(Image::Type::Filled);
  image->SetFillMethod(Image::FillMethod::Horizontal);
  image->SetFillAmount(0.3f);
  Frames(1);
  ASSERT_EQ(Drawn().size(), 1u);
  // 0.3 of the 100 texture columns is 30. On screen, 0.3 of 200 units is 60, which makes 30 output
  // pixels.
  EXPECT_EQ(Drawn()[0].source, (engine::RectInt{0, 0, 30, 50}));
  EXPECT_FLOAT_EQ(Drawn()[0].corners[1].x - Drawn()[0].corners[0].x, 30);
  image->SetFillOrigin(Image::kOriginRight);
  Frames(1);
  // Filling from the right keeps the last 30 columns, 70 to 100, so the picture is uncovered in
  // place and does not slide.
  EXPECT_EQ(Drawn()[0].source, (engine::RectInt{70, 0, 30, 50}));
}

TEST_F(ImageTest, VerticalFillFromTheBottomShowsTheLowerRowsOfTheTexture) {
  Image* image = MakeImage({100, 200});
  image->SetSprite(MakeSprite({50, 100}));
  image->SetType(Image::Type::Filled);
  image->SetFillMethod(Image::FillMethod::Vertical);
  image->SetFillAmount(0.25f);
  Frames(1);
  ASSERT_EQ(Drawn().size(), 1u);
  // Texture rows run down from the top, so the bottom quarter is rows 75..100.
  EXPECT_EQ(Drawn()[0].source, (engine::RectInt{0, 75, 50, 25}));
}

TEST_F(ImageTest, RadialFillDrawsTrianglesAndNothingAtZero) {
  Image* image = MakeImage({100, 100});
  image->SetSprite(MakeSprite({50, 50}));
  image->SetType(Image::Type::Filled);
  // No fill method is set, so this runs on the default one, which is radial: the draw is recorded
  // as triangles, not as a cropped rectangle.
  image->SetFillAmount(0.6f);
  Frames(1);
  ASSERT_EQ(Drawn().size(), 1u);
  EXPECT_EQ(Drawn()[0].kind, RecordedDraw::Kind::Geometry);
  EXPECT_EQ(Drawn()[0].indices.size() % 3, 0u);
  for (const auto& v : Drawn()[0].vertices) {
    EXPECT_GE(v.uv.x, -1e-4f);
    EXPECT_LE(v.uv.x, 1 + 1e-4f);
  }
  // A negative amount is stored as 0, and an empty fill must produce no draw at all, not a draw
  // without triangles.
  image->SetFillAmount(-1);
  EXPECT_EQ(image->FillAmount(), 0);
  Frames(1);
  EXPECT_TRUE(Drawn().empty());
}

TEST_F(ImageTest, SlicedImageKeepsItsCornersAndStretchesTheMiddle) {
  Image* image = MakeImage({400, 300});
  // The second argument is pixels per unit: 60 / 0.5 = 120 units. A border of 40 units therefore
  // covers 20 texture pixels.
  image->SetSprite(MakeSprite({60, 60}, 0.5f));  // 120 x 120 units
  image->SetType(Image::Type::Sliced);
  image->SetBorder({40, 40, 40, 40});  // 20 pixels of the frame
  Frames(1);
  // Three rows of three, listed from the top left, so 4 is the middle and 3 lies directly below 0.
  ASSERT_EQ(Drawn().size(), 9u);
  // Top-left corner: 20 x 20 source pixels drawn as 20 x 20 output pixels.
  EXPECT_EQ(Drawn()[0].source, (engine::RectInt{0, 0, 20, 20}));
  EXPECT_FLOAT_EQ(Drawn()[0].corners[1].x - Drawn()[0].corners[0].x, 20);
  // The middle: 20 x 20 source pixels stretched over (400 - 80) x (300 - 80) units.
  EXPECT_EQ(Drawn()[4].source, (engine::RectInt{20, 20, 20, 20}));
  EXPECT_FLOAT_EQ(Drawn()[4].corners[1].x - Drawn()[4].corners[0].x, 160);
  EXPECT_FLOAT_EQ(Drawn()[4].corners[3].y - Drawn()[4].corners[0].y, 110);
  // Neighbouring pieces share their edges exactly.
  EXPECT_FLOAT_EQ(Drawn()[0].corners[1].x, Drawn()[1].corners[0].x);
  EXPECT_FLOAT_EQ(Drawn()[0].corners[3].y, Drawn()[3].corners[0].y);
  image->SetFillCenter(false);
  Frames(1);
  EXPECT_EQ(Drawn().size(), 8u);
  // Smaller than its borders: the corners shrink and meet.
  image->GetTransform().SetSizeDelta({40, 40});
  image->SetFillCenter(true);
  Frames(1);
  ASSERT_EQ(Drawn().size(), 4u);
  EXPECT_FLOAT_EQ(Drawn()[0].corners[1].x - Drawn()[0].corners[0].x, 10);
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteAndPlacesItByThePivot) {
  Image* image = MakeImage({200, 200});
  image->SetSprite(MakeSprite({100, 50}, 1));
  image->SetPreserveAspect(true);
  Rect r = image->GetTransform().GetRect();
  // A 2:1 sprite in a 200 x 200 square becomes 200 x 100. The pivot at half height leaves 50 units
  // free above and below.
  EXPECT_EQ(image->DrawRect(r), (Rect{-100, -50, 200, 100}));
  image->GetTransform().SetPivot({0.5f, 0});
  r = image->GetTransform().GetRect();
  // With the pivot on the bottom edge, the picture rests on that edge and the free space is all
  // above it.
  EXPECT_EQ(image->DrawRect(r), (Rect{-100, 0, 200, 100}));
}

TEST_F(ImageTest, NativeSizeIsTheUntrimmedSizeInUnitsWhateverTheAnchors) {
  Image* image = MakeImage({10, 10});
  // Stretched anchors tie the size to the parent, so the native size must come out right although
  // the size is not simply the size delta.
  image->GetTransform().Stretch();
  image->SetNativeSize();  // no sprite: nothing changes
  EXPECT_EQ(image->GetTransform().AnchorMax(), (Vector2{1, 1}));
  auto sprite = MakeSprite({60, 40}, 0.5f);
  image->SetSprite(sprite);
  image->SetNativeSize();
  Rect r = image->GetTransform().GetRect();
  // 60 x 40 pixels at 0.5 pixels per unit are 120 x 80 units.
  EXPECT_FLOAT_EQ(r.width, 120);
  EXPECT_FLOAT_EQ(r.height, 80);
}

TEST_F(ImageTest, RawImageShowsThePartOfTheTextureItsUvRectNames) {
  // Made without the usual Image, so that the RawImage is the single draw of the frame.
  GameObject* o = Box("Photo", nullptr, {400, 200}, {}, false);
  auto* raw = o->AddComponent<engine::RawImage>();
  engine::PixelImage pixels;
  pixels.width = 200;
  pixels.height = 100;
  pixels.rgba.assign(200 * 100 * 4, 255);
  raw->SetTexture(std::make_shared<engine::Texture>(std::move(pixels)));
  raw->SetUvRect({0.5f, 0.0f, 0.5f, 0.25f});  // the right half, bottom quarter
  Frames(1);
  ASSERT_EQ(Drawn().size(), 1u);
  // The uv rectangle measures y from the bottom, the source counts rows from the top: the bottom
  // quarter of 100 rows starts at row 75.
  EXPECT_EQ(Drawn()[0].source, (engine::RectInt{100, 75, 100, 25}));
  EXPECT_FLOAT_EQ(Drawn()[0].corners[1].x - Drawn()[0].corners[0].x, 200);  // stretched over the rectangle
  raw->SetNativeSize();
  // The native size is that of the part shown, 0.5 x 200 by 0.25 x 100, and not of the whole
  // texture.
  EXPECT_EQ(raw->GetTransform().SizeDelta(), (Vector2{100, 25}));
}

}  // namespace
}  // namespace enginetest
