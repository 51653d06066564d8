// The two bodies: they share every height, so a saved avatar's layers line up whichever body
// wears them, and each gender's starting inner hangs over its starting bottom, so a new
// avatar shows no waistband peeking out beside the shirt.

#include <cairo.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tools/contentgen/dressup/ItemDef.h"
#include "tools/contentgen/dressup/Landmarks.h"

namespace contentgen::dressup {
namespace {

TEST(Bodies, ShareEveryHeight) {
  struct Height {
    const char* name;
    double Landmarks::*member;
  };
  const std::vector<Height> heights{
      {"headTop", &Landmarks::headTop},     {"headCenterY", &Landmarks::headCenterY}, {"chinY", &Landmarks::chinY},
      {"hairlineY", &Landmarks::hairlineY}, {"browY", &Landmarks::browY},             {"eyeY", &Landmarks::eyeY},
      {"noseY", &Landmarks::noseY},         {"mouthY", &Landmarks::mouthY},           {"cheekY", &Landmarks::cheekY},
      {"earY", &Landmarks::earY},           {"shoulderY", &Landmarks::shoulderY},     {"chestY", &Landmarks::chestY},
      {"waistY", &Landmarks::waistY},       {"hipY", &Landmarks::hipY},               {"crotchY", &Landmarks::crotchY},
      {"elbowY", &Landmarks::elbowY},       {"wristY", &Landmarks::wristY},           {"handY", &Landmarks::handY},
      {"kneeY", &Landmarks::kneeY},         {"ankleY", &Landmarks::ankleY},           {"soleY", &Landmarks::soleY},
  };
  for (const Height& h : heights) EXPECT_EQ(kFemale.*h.member, kMale.*h.member) << h.name;
  // And the widths make them two bodies: his shoulders broad, his waist close to his chest.
  EXPECT_LT(kMale.shoulderX, kFemale.shoulderX);
  EXPECT_GT(kMale.waistHalfW / kMale.chestHalfW, kFemale.waistHalfW / kFemale.chestHalfW + 0.05);
  EXPECT_LT(kMale.hipHalfW, kFemale.hipHalfW);
}

// Per canvas row, the leftmost painted column of a sprite drawn at 1x (-1: nothing on the row).
std::vector<int> LeftEdges(const SpriteDef& sprite) {
  const int w = static_cast<int>(kCanvasW), h = static_cast<int>(kCanvasH);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
  cairo_t* cr = cairo_create(surface);
  sprite.draw(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  std::vector<int> edges(static_cast<size_t>(h), -1);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (data[y * stride + x] > 128) {
        edges[static_cast<size_t>(y)] = x;
        break;
      }
    }
  }
  cairo_surface_destroy(surface);
  return edges;
}

const ItemDef& Named(const std::vector<ItemDef>& items, const std::string& name) {
  for (const ItemDef& item : items) {
    if (item.info.name == name) return item;
  }
  throw std::runtime_error("no item " + name);
}

class StartingOutfit : public ::testing::TestWithParam<const char*> {};

TEST_P(StartingOutfit, InnerHangsOverTheBottomsWaistband) {
  const std::vector<ItemDef> items = ClothingItems(GetParam());
  const std::vector<int> inner = LeftEdges(Named(items, "in_00").sprites.front());
  const std::vector<int> bottom = LeftEdges(Named(items, "bo_00").sprites.front());
  int hem = 0, top = -1;
  for (int y = 0; y < static_cast<int>(inner.size()); ++y) {
    if (inner[static_cast<size_t>(y)] >= 0) hem = y;
    if (top < 0 && bottom[static_cast<size_t>(y)] >= 0) top = y;
  }
  ASSERT_GE(top, 0);
  ASSERT_GT(hem, top) << "the inner ends above the bottom's waistband";
  // The inner is drawn over the bottom: above its hem's curve the bottom may not reach further out.
  std::vector<int> showing;
  for (int y = top; y < hem - 14; ++y) {
    const int in = inner[static_cast<size_t>(y)], bo = bottom[static_cast<size_t>(y)];
    if (in >= 0 && bo >= 0 && in - bo > 1) showing.push_back(y);
  }
  EXPECT_TRUE(showing.empty()) << "bo_00 shows beside in_00 on " << showing.size() << " rows from canvas row "
                               << (showing.empty() ? -1 : showing.front());
}

INSTANTIATE_TEST_SUITE_P(BothGenders, StartingOutfit, ::testing::Values("female", "male"));

}  // namespace
}  // namespace contentgen::dressup
