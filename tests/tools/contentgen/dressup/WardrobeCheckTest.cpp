// The wardrobe's content check: on a small hand-made wardrobe it names a recoloured cut, an
// item outside its region and a category short of cuts; the real wardrobe meets every goal
// with no recolour and no item outside its region.

#include "tools/contentgen/dressup/WardrobeCheck.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tools/contentgen/catalog/WardrobeGroups.h"
#include "tools/contentgen/draw/Draw.h"
#include "tools/contentgen/dressup/Landmarks.h"

namespace contentgen::dressup {
namespace {

using Cut = std::function<void(cairo_t*, const draw::Color&)>;

ItemDef Item(const std::string& name, const std::string& family, const std::string& hex, const Cut& cut) {
  ItemDef item;
  item.info.name = name;
  item.info.category = name.substr(0, 2);
  item.info.colorFamily = family;
  item.info.hexColor = hex;
  item.cut = cut;
  const draw::Color colour = draw::Hex(hex);
  item.sprites.push_back(AvatarSprite(name, [cut, colour](cairo_t* cr) { cut(cr, colour); }));
  return item;
}

Cut Ellipse(double cx, double cy, double rx, double ry) {
  return [=](cairo_t* cr, const draw::Color& c) {
    draw::Shaded(cr, [&](cairo_t* k) { draw::EllipsePath(k, cx, cy, rx, ry); }, draw::Shade{.fill = c});
  };
}

bool Names(const std::vector<std::string>& findings, const std::string& name) {
  return std::any_of(findings.begin(), findings.end(), [&](const std::string& f) { return f.rfind(name, 0) == 0; });
}

TEST(WardrobeCheck, NamesRecoloursItemsOutsideTheirRegionAndShortCategories) {
  const std::vector<ItemDef> items{
      // Two hats of the same shape in other colours and under another family name: one cut.
      Item("ha_01", "ha_round", "#F7A1BA", Ellipse(300, 140, 120, 60)),
      Item("ha_02", "ha_round", "#9CC8F2", Ellipse(300, 140, 120, 60)),
      Item("ha_03", "ha_dome", "#9EDDC0", Ellipse(300, 140, 120, 60)),
      // A taller hat is a cut of its own.
      Item("ha_04", "ha_tall", "#FCE28A", Ellipse(300, 120, 100, 100)),
      // A mouth on the knees.
      Item("mo_01", "", "#EE7F8A", Ellipse(300, 940, 20, 10)),
      // A mouth where mouths go.
      Item("mo_02", "", "#EE7F8A", Ellipse(300, 402, 20, 10)),
  };
  const WardrobeReport report = CheckWardrobe(items);
  EXPECT_EQ(report.cuts.at("ha"), 3);
  EXPECT_EQ(report.items.at("ha"), 4);
  ASSERT_EQ(report.recolours.size(), 1u);
  EXPECT_TRUE(Names(report.recolours, "ha_03 (ha_dome) repeats the silhouette of ha_01")) << report.recolours[0];
  EXPECT_EQ(report.outOfRegion.size(), 1u);
  EXPECT_TRUE(Names(report.outOfRegion, "mo_01 paints outside the mo region"));
  EXPECT_TRUE(std::count(report.belowGoal.begin(), report.belowGoal.end(), "ha 3/12"));
  EXPECT_TRUE(std::count(report.belowGoal.begin(), report.belowGoal.end(), "mo 2/8"));
  EXPECT_TRUE(std::count(report.belowGoal.begin(), report.belowGoal.end(), "dr 0/12"));
  EXPECT_FALSE(Names(report.belowGoal, "sk"));  // skins have no goal
}

TEST(WardrobeCheck, APairPieceReachingOverTheCentreLineIsOutsideItsRegion) {
  const WardrobeReport report = CheckWardrobe({Item("ey_01", "", "#5B8FDB", Ellipse(300, 322, 40, 30)),
                                               Item("ey_02", "", "#5B8FDB", Ellipse(236, 322, 40, 30))});
  EXPECT_EQ(report.outOfRegion.size(), 1u);
  EXPECT_TRUE(Names(report.outOfRegion, "ey_01"));
}

class WardrobeOfGender : public ::testing::TestWithParam<const char*> {};

TEST_P(WardrobeOfGender, MeetsEveryCutGoalWithNoRecolourAndNoItemOutsideItsRegion) {
  catalog::RegisterWardrobeGroups();
  const WardrobeReport report = CheckWardrobe(AllItems(GetParam()));
  for (const std::string& finding : report.belowGoal) ADD_FAILURE() << "below its goal: " << finding;
  for (const std::string& finding : report.recolours) ADD_FAILURE() << finding;
  for (const std::string& finding : report.outOfRegion) ADD_FAILURE() << finding;
  EXPECT_GT(report.cuts.size(), 20u);
}

INSTANTIATE_TEST_SUITE_P(BothGenders, WardrobeOfGender, ::testing::Values("female", "male"));

}  // namespace
}  // namespace contentgen::dressup
