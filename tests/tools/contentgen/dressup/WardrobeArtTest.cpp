// The clothes and accessories drawn on the shared avatar canvas: pair pieces stay on the
// left (the game mirrors them), nothing is cut off at the canvas edge, shoes hide the skin's
// foot, and colour families are sets of clearly different colours. Sprites are rendered
// small, which is enough to see where they paint.

#include <cairo.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/contentgen/dressup/DrawingOrder.h"
#include "tools/contentgen/dressup/ItemDef.h"
#include "tools/contentgen/dressup/Landmarks.h"

namespace contentgen::dressup {
namespace {

constexpr double kScale = 0.25;
constexpr int kW = static_cast<int>(kCanvasW * kScale);
constexpr int kH = static_cast<int>(kCanvasH * kScale);

// The alpha of every pixel of the sprite drawn at kScale, optionally clipped (canvas units).
struct Mask {
  std::vector<unsigned char> alpha = std::vector<unsigned char>(kW * kH);
  unsigned char At(int x, int y) const { return alpha[static_cast<size_t>(y * kW + x)]; }
};

Mask Render(const SpriteDef& sprite, const std::function<void(cairo_t*)>& clip = nullptr) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, kW, kH);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, kScale, kScale);
  if (clip) {
    clip(cr);
    cairo_clip(cr);
  }
  sprite.draw(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  Mask mask;
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) mask.alpha[static_cast<size_t>(y * kW + x)] = data[y * stride + x];
  }
  cairo_surface_destroy(surface);
  return mask;
}

// "#RRGGBB" in capitals, the form the palette files carry.
bool IsButtonColour(const std::string& hex) {
  if (hex.size() != 7 || hex[0] != '#') return false;
  for (size_t i = 1; i < hex.size(); ++i) {
    const char c = hex[i];
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
  }
  return true;
}

class WardrobeArt : public ::testing::TestWithParam<const char*> {
 protected:
  std::vector<ItemDef> items = ClothingItems(GetParam());
};

TEST_P(WardrobeArt, PairPiecesPaintOnlyTheLeftSide) {
  // A piece reaching over the centre line would show twice once the game mirrors it.
  const int firstRightColumn = static_cast<int>(kCenterX * kScale) + 1;
  for (const ItemDef& item : items) {
    if (!IsPairCategory(item.info.category)) continue;
    const Mask mask = Render(item.sprites.front());
    int overreach = 0;
    for (int y = 0; y < kH; ++y) {
      for (int x = firstRightColumn; x < kW; ++x) overreach += mask.At(x, y) > 64;
    }
    EXPECT_EQ(overreach, 0) << item.info.name << " paints right of the centre line";
  }
}

TEST_P(WardrobeArt, EveryItemPaintsInsideTheCanvas) {
  for (const ItemDef& item : items) {
    const Mask mask = Render(item.sprites.front());
    int painted = 0, onBorder = 0;
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        const bool on = mask.At(x, y) > 8;
        painted += on;
        onBorder += on && (x == 0 || y == 0 || x == kW - 1 || y == kH - 1);
      }
    }
    EXPECT_GT(painted, 20) << item.info.name << " draws (almost) nothing";
    EXPECT_EQ(onBorder, 0) << item.info.name << " is cut off at the canvas edge";
  }
}

TEST_P(WardrobeArt, ShoesHideTheSkinsFoot) {
  const std::vector<ItemDef> body = BodyItems(GetParam());
  const ItemDef* skin = nullptr;
  for (const ItemDef& item : body) {
    if (item.info.name == "sk_00") skin = &item;
  }
  ASSERT_NE(skin, nullptr);
  const Landmarks& l = LandmarksFor(std::string(GetParam()) == "male");
  // The left foot below the ankle, where every shoe must cover the skin.
  const Mask foot = Render(skin->sprites.front(), [&](cairo_t* cr) {
    cairo_rectangle(cr, 0, l.ankleY + 20, kCenterX, kCanvasH);
  });
  int footPixels = 0;
  for (unsigned char a : foot.alpha) footPixels += a > 200;
  ASSERT_GT(footPixels, 10);
  int shoes = 0;
  for (const ItemDef& item : items) {
    if (item.info.category != "sh") continue;
    ++shoes;
    const Mask shoe = Render(item.sprites.front());
    int bare = 0;
    for (size_t i = 0; i < foot.alpha.size(); ++i) bare += foot.alpha[i] > 200 && shoe.alpha[i] < 200;
    EXPECT_EQ(bare, 0) << item.info.name << " leaves skin of the foot showing";
  }
  EXPECT_GE(shoes, 6);
}

TEST_P(WardrobeArt, ColourFamiliesHoldThreeToSixDistinctColours) {
  std::map<std::string, std::set<std::string>> names, hexes;
  std::map<std::string, int> sizes;
  for (const ItemDef& item : items) {
    const DressupItemInfo& info = item.info;
    if (info.colorFamily.empty()) continue;
    EXPECT_EQ(info.colorFamily.rfind(info.category + "_", 0), 0u) << info.name << " family " << info.colorFamily;
    EXPECT_TRUE(IsButtonColour(info.hexColor)) << info.name << " button colour " << info.hexColor;
    ++sizes[info.colorFamily];
    names[info.colorFamily].insert(info.colorName);
    hexes[info.colorFamily].insert(info.hexColor);
  }
  EXPECT_GT(sizes.size(), 20u);
  for (const auto& [family, size] : sizes) {
    EXPECT_GE(size, 3) << family;
    EXPECT_LE(size, 6) << family;
    // Two members of one family with the same colour would give two identical buttons.
    EXPECT_EQ(static_cast<int>(names[family].size()), size) << family << " repeats a colour name";
    EXPECT_EQ(static_cast<int>(hexes[family].size()), size) << family << " repeats a colour";
  }
}

INSTANTIATE_TEST_SUITE_P(BothGenders, WardrobeArt, ::testing::Values("female", "male"));

}  // namespace
}  // namespace contentgen::dressup
