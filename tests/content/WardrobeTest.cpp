// How much the wardrobe and the room hold, and whether the colour sets cover every colour
// family the art declares. A short category is named in the failure, so the message says
// what is left to draw.

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "AssetIndex.h"
#include "game/dressup/Category.h"
#include "game/dressup/ColorSet.h"
#include "game/photo_booth/RoomModel.h"
#include "tools/contentgen/Modules.h"
#include "tools/contentgen/catalog/WardrobeGroups.h"

namespace content_check {
namespace {

bool IsDefault(const std::string& name) { return name == "in_00" || name == "bo_00" || name == "sk_00"; }

int Needed(const std::string& code) {
  // The room's goals; the wardrobe's goals are in cuts, which the generator's check holds it to.
  static const std::map<std::string, int> room = {{"bg", 10}, {"obj", 20}, {"pet", 10}, {"emo", 12}, {"txtB_", 8}};
  if (const auto found = room.find(code); found != room.end()) return found->second;
  static const std::set<std::string> hair = {"fh", "bh", "ph", "mh", "th"};
  return hair.count(code) ? 10 : 6;
}

// "ha 2/6, fh 0/10" for every category below its need.
std::string ShortCategories(const std::string& kind, const std::vector<std::string>& codes) {
  std::map<std::string, int> count;
  for (const std::string& name : AtlasOf(kind).order) {
    const std::string code = CategoryOf(kind, name);
    if (!code.empty() && !IsDefault(name)) ++count[code];
  }
  std::ostringstream shortList;
  for (const std::string& code : codes) {
    if (count[code] < Needed(code)) shortList << code << " " << count[code] << "/" << Needed(code) << "  ";
  }
  return shortList.str();
}

class WardrobeOf : public ::testing::TestWithParam<const char*> {};

TEST_P(WardrobeOf, HoldsEnoughItemsInEveryCategory) {
  const std::string shortList = ShortCategories(GetParam(), game::Category::getAllBaseCategories());
  EXPECT_EQ(shortList, "") << GetParam() << " categories short of items (have/need): " << shortList;
}

TEST_P(WardrobeOf, ColourSetDescribesEveryColourFamilyOfTheArt) {
  const std::string gender = GetParam();
  contentgen::catalog::RegisterWardrobeGroups();
  const auto colors = LoadCatalogue<game::ColorSet>(gender + "_ClosetColorset.json");
  std::set<std::string> described;
  for (const game::PaletteInfo& palette : colors.Palettes) described.insert(palette.SpriteName);
  int inFamilies = 0;
  for (const contentgen::DressupItemInfo& item : contentgen::DressupItems(gender)) {
    if (item.colorFamily.empty()) continue;
    ++inFamilies;
    EXPECT_TRUE(described.count(item.name)) << item.name << " of family " << item.colorFamily << " has no colour entry";
  }
  EXPECT_GT(inFamilies, 0);
}

INSTANTIATE_TEST_SUITE_P(Content, WardrobeOf, ::testing::Values("female", "male"));

TEST(ContentRoomAtlas, HoldsEnoughItemsOfEveryKind) {
  const std::string shortList = ShortCategories("room", game::RoomModel::Categories());
  EXPECT_EQ(shortList, "") << "room categories short of items (have/need): " << shortList;
}

}  // namespace
}  // namespace content_check
