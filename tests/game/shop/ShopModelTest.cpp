// The shop catalogue: grouping by category, the already-bought rule, packs and pictures.

#include <gtest/gtest.h>

#include "game/core/ModelTestWorld.h"
#include "game/model/MainGameModel.h"
#include "game/shop/ShopModel.h"

namespace game::testing {
namespace {

using ShopTest = ModelTest;

// Keeps the order of the items, so comparing the result checks sorting as well as membership.
std::vector<std::string> ItemNames(const std::vector<ShopItem>& items) {
  std::vector<std::string> names;
  for (const auto& item : items) names.push_back(item.ImageName);
  return names;
}

// Category is "x" for every item, so the groups the tests expect can only come from the start of
// ImageName. Both arguments go into the JSON unescaped and must not contain quotes or backslashes.
std::string Item(const std::string& name, const std::string& type) {
  return R"({"ImageName":")" + name + R"(","Category":"x","Price":10,"PaymentType":"coin","ItemType":")" + type + R"("})";
}

// The model reads the catalogue while it starts, so SetUp writes the file first. The items are
// listed out of order and p1 appears twice with different prices, to make sorting and the choice
// between duplicates visible.
class ShopCatalogueTest : public ModelTest {
 protected:
  void SetUp() override {
    world.WriteCatalogue(
        "shopMaster.json",
        R"({"Packs":[{"Identifier":"p1","FemaleClosetItems":[],"MaleClosetItems":[],"RoomItems":[],"Price":1,"PaymentType":"coin"},)"
        R"({"Identifier":"p1","FemaleClosetItems":["dr_01"],"MaleClosetItems":[],"RoomItems":[],"Price":2,"PaymentType":"diamond"},)"
        R"({"Identifier":"p2","FemaleClosetItems":[],"MaleClosetItems":[],"RoomItems":[],"Price":3,"PaymentType":"coin"}],)"
        R"("FemaleItems":[)" + Item("ha_010", "female") + "," + Item("ha_001", "female") + "," + Item("xx_01", "female") + "," +
        Item("ha_0010", "female") + "," + Item("dr_05", "female") + R"(],"MaleItems":[],)"
        R"("RoomItems":[)" + Item("txtB_02", "room") + "," + Item("pet_01", "room") + "," + Item("txtB_01", "room") + "]}");
    model = world.Start();
  }
  std::unique_ptr<MainGameModel> model;
};

// Names sort as plain text, not by number: ha_001 is a prefix of ha_0010 and comes first, and
// ha_0010 precedes ha_010 because its fifth character is 0 where the other has 1.
TEST_F(ShopCatalogueTest, ItemsAreGroupedAndSortedByCategory) {
  ShopModel& shop = model->Shop();
  EXPECT_EQ(ItemNames(shop.GetFemaleItemsBy("ha")), (std::vector<std::string>{"ha_001", "ha_0010", "ha_010"}));
  EXPECT_EQ(ItemNames(shop.GetFemaleItemsBy("dr")), (std::vector<std::string>{"dr_05"}));
  EXPECT_TRUE(shop.GetFemaleItemsBy("xx").empty());  // no category code: never offered
  // An unknown code gives an empty list, not an error.
  EXPECT_TRUE(shop.GetFemaleItemsBy("not a code").empty());
  EXPECT_EQ(shop.FemaleItemsCategories(), (std::vector<std::string>{"ha", "dr"}));  // category table order
  EXPECT_TRUE(shop.MaleItemsCategories().empty());
  EXPECT_EQ(shop.RoomItemsCategories(), (std::vector<std::string>{"txtB_", "pet"}));
  EXPECT_EQ(ItemNames(shop.GetRoomItemsBy("txtB_")), (std::vector<std::string>{"txtB_01", "txtB_02"}));
}

// An item is hidden when some bought name contains its name. Owning ha_0010 therefore hides ha_001
// too, but owning ha_001 leaves ha_0010 on offer, since the shorter name does not contain the
// longer one.
TEST_F(ShopCatalogueTest, BoughtNamesHideItemsByContainment) {
  ShopModel& shop = model->Shop();
  const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> cases = {
      {{}, {"ha_001", "ha_0010", "ha_010"}},
      {{"ha_001"}, {"ha_0010", "ha_010"}},
      {{"ha_0010"}, {"ha_010"}},  // contains ha_001 as well
      {{"ha_001", "ha_0010", "ha_010"}, {}},
      {{"dr_05"}, {"ha_001", "ha_0010", "ha_010"}},
  };
  for (const auto& [bought, expected] : cases) {
    EXPECT_EQ(ItemNames(shop.AvailableFemaleItems(bought, "ha")), expected);
  }
  // Everything of a category bought: the category stays listed, its list is empty.
  EXPECT_EQ(shop.FemaleItemsCategories(), (std::vector<std::string>{"ha", "dr"}));
  // Two bought names are enough to hide all three items, because ha_0010 covers ha_001.
  EXPECT_TRUE(shop.AvailableFemaleItems({"ha_0010", "ha_010"}, "ha").empty());
}

// Identifiers match exactly, including case. Lookup returns the first of two equal identifiers,
// while the bought filter removes both. Filtering works on a copy: Packs() still holds all three
// afterwards.
TEST_F(ShopCatalogueTest, PacksByIdentifier) {
  ShopModel& shop = model->Shop();
  ASSERT_NE(shop.GetPack("p1"), nullptr);
  EXPECT_EQ(shop.GetPack("p1")->Price, 1);  // the first in file order
  EXPECT_EQ(shop.GetPack("P1"), nullptr);
  EXPECT_EQ(shop.GetPack("nope"), nullptr);
  const auto left = shop.AvailablePacks({"p1"});
  ASSERT_EQ(left.size(), 1u);  // both packs named p1 are hidden
  EXPECT_EQ(left[0].Identifier, "p2");
  EXPECT_EQ(shop.Packs().size(), 3u);
}

TEST_F(ShopTest, PicturesOfShopItemsAndPacks) {
  world.WriteCatalogue(
      "shopMaster.json",
      R"({"Packs":[{"Identifier":"pk","FemaleClosetItems":["sk_01","dr_03"],"MaleClosetItems":[],"RoomItems":["bg_02","zz_1"],)"
      R"("Price":1,"PaymentType":"coin"}],"FemaleItems":[],"MaleItems":[],"RoomItems":[]})");
  auto model = world.Start();
  // A skin is shown by its icon, so the sprite's name gains the icon_ prefix. The item type
  // decides where the picture is looked up: the same name as a room item finds nothing, and an
  // unknown type gives null.
  const auto skin = model->GetShopItemSprite(ShopItem{"sk_02", "sk", 1, "coin", "female"});
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(skin->name, "icon_sk_02");
  EXPECT_EQ(model->GetShopItemSprite(ShopItem{"sk_02", "sk", 1, "coin", "room"}), nullptr);
  EXPECT_EQ(model->GetShopItemSprite(ShopItem{"dr_01", "dr", 1, "coin", "male"})->name, "dr_01");
  EXPECT_EQ(model->GetShopItemSprite(ShopItem{"dr_01", "dr", 1, "coin", "hat"}), nullptr);

  EXPECT_TRUE(model->GetShopPackSpriteListBy("none").empty());
  const auto contents = model->GetShopPackSpriteListBy("pk");
  // Four names go in and sk_01 is dropped, which leaves dr_03, bg_02 and zz_1 in pack order. Users
  // of the list must expect a null sprite, as the last entry shows.
  ASSERT_EQ(contents.size(), 3u);  // the skin is left out
  EXPECT_EQ(contents[0].sprite->name, "dr_03");
  EXPECT_EQ(contents[0].type, "female");
  EXPECT_EQ(contents[1].sprite->name, "bg_02");
  EXPECT_EQ(contents[1].type, "room");
  EXPECT_EQ(contents[2].sprite, nullptr);  // a name without a sprite keeps its entry
}

// Covers text that is cut off, a root that is an array, and a Packs field of the wrong type. Each
// makes Setup throw and leaves the model not ready.
TEST_F(ShopTest, MalformedShopCatalogueQuits) {
  for (const char* text : {"{", "[]", R"({"Packs":5})", "\xEF\xBB\xBF{\"Packs\":[],\"FemaleItems\":[],\"MaleItems\":[],\"RoomItems\":[]}"}) {
    SCOPED_TRACE(text);
    // Each text gets its own world and its own model, so nothing loaded in one round can carry
    // over to the next.
    ModelTestWorld fresh;
    fresh.WriteCatalogue("shopMaster.json", text);
    MainGameModel model;
    const bool bom = text[0] == '\xEF';
    if (bom) {
      EXPECT_NO_THROW(model.Setup());  // a byte-order mark is fine
    } else {
      EXPECT_ANY_THROW(model.Setup());
      EXPECT_FALSE(model.IsReady());
    }
  }
}

}  // namespace
}  // namespace game::testing
