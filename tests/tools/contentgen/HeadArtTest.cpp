// The head's layers must combine: face items hide the skin's quiet face, pair pieces stay on
// the left so their mirrored twins never overlap them, every hair tone exists on every hair
// layer, and colour families are the size the colour strip is laid out for.

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "tools/contentgen/dressup/ItemDef.h"
#include "tools/contentgen/dressup/Landmarks.h"
#include "tools/contentgen/dressup/body/BodyParts.h"

namespace contentgen::dressup {
namespace {

// A sprite drawn on its own, for reading back alpha and colour.
class Rendered {
 public:
  Rendered(const SpriteDef& sprite, double scale)
      : scale_(scale),
        surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(sprite.width * scale),
                                            static_cast<int>(sprite.height * scale))) {
    cairo_t* cr = cairo_create(surface_);
    cairo_scale(cr, scale, scale);
    sprite.draw(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface_);
  }
  ~Rendered() { cairo_surface_destroy(surface_); }
  Rendered(const Rendered&) = delete;
  Rendered& operator=(const Rendered&) = delete;

  int Width() const { return cairo_image_surface_get_width(surface_); }
  int Height() const { return cairo_image_surface_get_height(surface_); }
  // Alpha 0..255 of the pixel at canvas units (x, y).
  int AlphaAt(double x, double y) const { return Pixel(Px(x), Px(y)) >> 24; }
  int AlphaOfPixel(int px, int py) const { return Pixel(px, py) >> 24; }
  // Luminance 0..1 of an opaque pixel at canvas units (x, y).
  double LumaAt(double x, double y) const {
    const unsigned p = Pixel(Px(x), Px(y));
    return (0.299 * ((p >> 16) & 255) + 0.587 * ((p >> 8) & 255) + 0.114 * (p & 255)) / 255.0;
  }

 private:
  int Px(double units) const { return static_cast<int>(units * scale_); }
  unsigned Pixel(int px, int py) const {
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    return *reinterpret_cast<const unsigned*>(data + py * stride + px * 4);
  }

  double scale_;
  cairo_surface_t* surface_;
};

struct Box {
  double x0, y0, x1, y1;
};

// Canvas points inside the box where the bare skin shows a dark face mark (the closed eye or
// the small smile), found from the skin's own picture.
std::vector<std::pair<double, double>> MarksIn(const Rendered& skin, const Box& box, double darkerThan) {
  std::vector<std::pair<double, double>> marks;
  for (double y = box.y0; y < box.y1; y += 1) {
    for (double x = box.x0; x < box.x1; x += 1) {
      if (skin.AlphaAt(x, y) == 255 && skin.LumaAt(x, y) < darkerThan) marks.emplace_back(x, y);
    }
  }
  return marks;
}

struct FaceCase {
  const char* gender;
  const char* code;
  friend void PrintTo(const FaceCase& c, std::ostream* os) { *os << c.gender << " " << c.code; }
};

class FaceItems : public ::testing::TestWithParam<FaceCase> {};

TEST_P(FaceItems, HideTheSkinsQuietFace) {
  const std::string gender = GetParam().gender, code = GetParam().code;
  const std::vector<ItemDef> items = BodyItems(gender);
  const Landmarks& L = LandmarksFor(gender != "female");
  // The left eye's closed arc or the smile, with a little room around it.
  const Box box = code == "ey" ? Box{L.eyeX - 40, L.eyeY - 14, L.eyeX + 30, L.eyeY + 20}
                               : Box{kCenterX - 26, L.mouthY - 10, kCenterX + 26, L.mouthY + 12};
  // Every skin places its quiet face on the same landmarks; the palest one shows it best.
  const ItemDef* skin = nullptr;
  for (const ItemDef& item : items) {
    if (item.info.name == "sk_00") skin = &item;
  }
  ASSERT_NE(skin, nullptr);
  const Rendered bare(skin->sprites.front(), 1.0);
  const auto marks = MarksIn(bare, box, bare.LumaAt(kCenterX, L.noseY + 14) - 0.2);
  ASSERT_GT(marks.size(), 40u) << "the bare skin shows no face mark to cover";
  int checked = 0;
  for (const ItemDef& item : items) {
    if (item.info.category != code) continue;
    const Rendered worn(item.sprites.front(), 1.0);
    int uncovered = 0;
    for (const auto& [x, y] : marks) uncovered += worn.AlphaAt(x, y) < 250;
    EXPECT_EQ(uncovered, 0) << item.info.name << " leaves " << uncovered << " points of the quiet face showing";
    ++checked;
  }
  EXPECT_GE(checked, 6);
}

INSTANTIATE_TEST_SUITE_P(Head, FaceItems,
                         ::testing::Values(FaceCase{"female", "ey"}, FaceCase{"female", "mo"}, FaceCase{"male", "ey"},
                                           FaceCase{"male", "mo"}),
                         [](const ::testing::TestParamInfo<FaceCase>& c) { return std::string(c.param.gender) + "_" + c.param.code; });

class HeadOf : public ::testing::TestWithParam<const char*> {};

TEST_P(HeadOf, PairPiecesAreDrawnOnTheLeftOfTheCentreLineOnly) {
  const std::set<std::string> pairs{"ey", "eb", "ch", "ph", "mh", "th", "hr", "ea", "ho"};
  int checked = 0;
  for (const ItemDef& item : BodyItems(GetParam())) {
    if (!pairs.count(item.info.category)) continue;
    const Rendered piece(item.sprites.front(), 0.5);
    int right = 0;
    for (int py = 0; py < piece.Height(); ++py) {
      for (int px = piece.Width() / 2 + 1; px < piece.Width(); ++px) right += piece.AlphaOfPixel(px, py) > 8;
    }
    EXPECT_EQ(right, 0) << item.info.name << " reaches past the centre line";
    ++checked;
  }
  EXPECT_GE(checked, 9 * 6);
}

TEST_P(HeadOf, FrontHairAboveTheBrimStaysWhereEveryHatCoversIt) {
  int checked = 0;
  for (const ItemDef& item : BodyItems(GetParam())) {
    if (item.info.category != "fh") continue;
    const Rendered hair(item.sprites.front(), 0.5);
    int outside = 0;
    for (int py = 0; py < static_cast<int>(kHatBrimY * 0.5); ++py) {
      for (int px = 0; px < hair.Width(); ++px) {
        const double x = px / 0.5;
        outside += hair.AlphaOfPixel(px, py) > 8 && std::abs(x - kCenterX) > kHatHalfW;
      }
    }
    EXPECT_EQ(outside, 0) << item.info.name << " shows beside a hat";
    ++checked;
  }
  EXPECT_GE(checked, 10);
}

TEST_P(HeadOf, EveryHairToneIsOfferedOnEveryHairLayer) {
  std::set<std::string> tones;
  for (const body::NamedColor& c : body::HairColors()) tones.insert(c.name);
  std::map<std::string, std::set<std::string>> offered;
  for (const ItemDef& item : BodyItems(GetParam())) offered[item.info.category].insert(item.info.colorName);
  for (const char* layer : {"fh", "bh", "ph", "mh", "th"}) {
    EXPECT_EQ(offered[layer], tones) << layer;
  }
}

TEST_P(HeadOf, ColourFamiliesHoldThreeToSixDistinctColoursOfOneCategory) {
  struct Family {
    std::set<std::string> categories, hexes;
    int members = 0;
  };
  std::map<std::string, Family> families;
  int plain = 0, total = 0;
  for (const ItemDef& item : BodyItems(GetParam())) {
    ++total;
    if (item.info.colorFamily.empty()) {
      ++plain;
      continue;
    }
    Family& f = families[item.info.category + "/" + item.info.colorFamily];
    f.categories.insert(item.info.category);
    f.hexes.insert(item.info.hexColor);
    ++f.members;
  }
  for (const auto& [key, f] : families) {
    EXPECT_TRUE(f.members >= 3 && f.members <= 6) << key << " has " << f.members << " colours";
    EXPECT_EQ(f.hexes.size(), static_cast<size_t>(f.members)) << key << " repeats a colour";
    EXPECT_EQ(f.categories.size(), 1u) << key;
  }
  // Most items come in colours; skins and a few one-offs stand alone.
  EXPECT_LT(plain * 5, total);
}

INSTANTIATE_TEST_SUITE_P(Head, HeadOf, ::testing::Values("female", "male"));

}  // namespace
}  // namespace contentgen::dressup
