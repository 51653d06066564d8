/*
 * Pins down the category table that other code reads by two-letter code: the order of the codes,
 * the menus that group them, the resize groups and the split into pairs and singles. The tests
 * check the lists against literals and against each other, so a code added in one place but not in
 * the rest fails here. No state is shared between tests, and the last one shows that callers get
 * lists of their own.
 */
#include "game/dressup/Category.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using game::Category;
using List = std::vector<std::string>;

TEST(Category, AllCodesInTableOrder) {
  EXPECT_EQ(Category::getAllBaseCategories(),
            (List{"ha", "fh", "bh", "ey", "mo", "gs", "fa", "ea", "ch", "in", "ph", "bo", "dr", "to", "so",
                  "sh", "ne", "gl", "sk", "wi", "th", "mh", "ba", "hr", "ho", "eb", "fp", "ta", "rb"}));
}

TEST(Category, MenusTitlesAndCodes) {
  struct Case {
    std::string menu, title;
    List codes;
  };
  // Menu names match exactly. Wrong case, an empty name or a trailing space gives the title "Dress
  // up" and no codes. HatMenu has that same title, so the title alone does not tell whether a menu
  // is known.
  const Case cases[] = {
      {"HeadMenu", "Head", {"fh", "bh", "ph", "mh", "th"}},
      {"FootMenu", "Footwear", {"so", "sh"}},
      {"OutfitMenu", "Costume", {"in", "bo", "dr", "to", "gl"}},
      {"FaceMenu", "Make up", {"ey", "eb", "mo", "ch", "fp", "gs"}},
      {"AccMenu", "Accessory", {"ne", "ba", "fa", "ta", "wi"}},
      {"HatMenu", "Dress up", {"ha", "hr", "rb", "ea", "ho"}},
      {"hatmenu", "Dress up", {}},
      {"", "Dress up", {}},
      {"HeadMenu ", "Dress up", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Category::getCategoriesByMenu(c.menu), c.codes) << c.menu;
    EXPECT_EQ(Category::getCategoryName(c.menu), c.title) << c.menu;
  }
  EXPECT_EQ(Category::HatMenu, "HatMenu");
}

TEST(Category, MenusCoverEveryCodeButSkinExactlyOnce) {
  // A multiset keeps duplicates, so a code listed in two menus would count 2 below; a plain set
  // would hide it.
  std::multiset<std::string> inMenus;
  for (const auto& menu : {Category::HeadMenu, Category::FootMenu, Category::OutfitMenu, Category::FaceMenu,
                           Category::AccMenu, Category::HatMenu}) {
    for (const auto& code : Category::getCategoriesByMenu(menu)) inMenus.insert(code);
  }
  // 5 + 2 + 5 + 6 + 5 + 5 = 28, which is the 29 codes less the skin.
  EXPECT_EQ(inMenus.size(), 28u);
  for (const auto& code : Category::getAllBaseCategories()) {
    EXPECT_EQ(inMenus.count(code), code == Category::Skin ? 0u : 1u) << code;
  }
}

TEST(Category, ResizeGroupsAreDisjointAndOrdered) {
  const List bigger = Category::ResizeBiggerCategories();
  const List smaller = Category::ResizeSmallerCategories();
  EXPECT_EQ(bigger, (List{"ey", "mo", "ch", "ne", "ea", "fp", "eb", "ba", "fa", "gl"}));
  EXPECT_EQ(smaller, (List{"dr", "in", "bo", "wi", "to", "ta", "ha", "rb", "hr", "ho", "fh", "bh", "th", "mh", "ph"}));
  for (const auto& code : bigger) EXPECT_EQ(std::count(smaller.begin(), smaller.end(), code), 0) << code;
  // These four belong to neither group: 10 bigger + 15 smaller + 4 makes the 29 codes.
  for (const char* code : {"gs", "so", "sh", "sk"}) {
    EXPECT_EQ(std::count(bigger.begin(), bigger.end(), code) + std::count(smaller.begin(), smaller.end(), code), 0);
  }
}

TEST(Category, ConstantsAsGiven) {
  EXPECT_EQ(Category::Hand, "gl");
  // The sided hand names start with "ha", not with Hand's own code "gl", so they cannot be built
  // by adding a suffix to the base code.
  EXPECT_EQ(Category::LeftHand, "ha-L");
  EXPECT_EQ(Category::RightHand, "ha-R");
  EXPECT_EQ(Category::LeftEye, "ey-L");
  EXPECT_EQ(Category::RightTail, "ta-R");
  EXPECT_EQ(Category::LeftSide, 0);
  EXPECT_EQ(Category::RightSide, 1);
  EXPECT_EQ(Category::BothSide, 2);
  EXPECT_EQ(Category::NoSide, -1);
}

TEST(Category, FourteenPairsAndFifteenSingles) {
  int pairs = 0;
  for (const auto& code : Category::getAllBaseCategories()) pairs += Category::IsPairCategory(code) ? 1 : 0;
  EXPECT_EQ(pairs, 14);
  EXPECT_TRUE(Category::IsPairCategory("eb"));
  EXPECT_TRUE(Category::IsPairCategory("gl"));
  EXPECT_FALSE(Category::IsPairCategory("sk"));
  // The test takes a bare code; an outfit key with a side suffix is not one.
  EXPECT_FALSE(Category::IsPairCategory("ey_0"));
}

TEST(Category, ReturnedListsAreFreshCopies) {
  List first = Category::getCategoriesByMenu(Category::HatMenu);
  first.clear();
  EXPECT_EQ(Category::getCategoriesByMenu(Category::HatMenu).size(), 5u);
  List all = Category::getAllBaseCategories();
  all[0] = "zz";
  EXPECT_EQ(Category::getAllBaseCategories()[0], "ha");
}

}  // namespace
