// The catalogue builder on a small hand-made wardrobe: who owns what from the start, what
// the shop, the packs and the gacha offer, and which rules it refuses.

#include "tools/contentgen/catalog/CatalogBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace contentgen::catalog {
namespace {

using Json = nlohmann::json;

// The category is the first two characters of the name, so "ha_01" lands in "ha"; a shorter or
// differently built name would file the item under the wrong rule. Leaving family and hex empty
// makes an item that stands alone, outside any colour set.
DressupItemInfo Item(const std::string& name, const std::string& family = "", const std::string& hex = "") {
  DressupItemInfo info;
  info.name = name;
  info.category = name.substr(0, 2);
  info.colorFamily = family;
  info.hexColor = hex;
  return info;
}

// The order carries meaning: the tests treat dr_01 as the first colour of the "frill" family and
// dr_04 as its last. Four colours is exactly the exclusiveFamilyMinSize in Rules(), so removing
// one would change what the gacha keeps to itself. The three "ha" items have no family and count
// one by one.
std::vector<DressupItemInfo> Wardrobe() {
  return {Item("in_00"),  Item("bo_00"),  Item("sk_00"),  Item("sk_01"),
          Item("dr_01", "frill", "#FF0000"), Item("dr_02", "frill", "#00FF00"), Item("dr_03", "frill", "#0000FF"),
          Item("dr_04", "frill", "#FFFF00"), Item("ha_01"), Item("ha_02"), Item("ha_03")};
}

// Returns a fresh, valid rule set on each call, so a test can alter its own copy without touching
// another's.
Json Rules() {
  Json rules = {{"values", {{"S", 2000}, {"XL", 8000}}},
                {"coinsPerDiamond", 10},
                {"skinsFree", false},
                {"gacha", {{"exclusiveFamilyMinSize", 4}, {"commonWeight", 1.0}, {"largeWeight", 0.5},
                           {"largeTiers", {"XL"}}, {"exclusiveWeight", 0.3}, {"everyNthShopItem", 2}, {"samples", 3}}},
                {"packs", Json::array()}};
  // Every category code gets a cheap default first, which creates the "dressup" object as it goes.
  // The "dr" and "sk" lines below must follow this loop, or it would overwrite them.
  for (const std::string& code : DressupCategoryCodes()) {
    rules["dressup"][code] = {{"tier", "S"}, {"currency", "coin"}, {"starter", 0}};
  }
  rules["dressup"]["dr"] = {{"tier", "XL"}, {"currency", "diamond"}, {"starter", 1}};
  // "starter" takes either a count or the word "all"; here every skin is free from the start.
  rules["dressup"]["sk"]["starter"] = "all";
  for (const std::string& code : RoomCategoryCodes()) {
    rules["room"][code] = {{"tier", "S"}, {"currency", "coin"}, {"starter", 1}};
  }
  return rules;
}

// Both genders get the same wardrobe, so expectations worked out for the female files do not
// depend on different art.
CatalogueInputs Inputs() { return {Wardrobe(), Wardrobe(), {"bg_01", "bg_02", "obj_01", "obj_02", "pet_01"}}; }

// Returns a copy, which lets callers pass the temporary result of BuildCatalogues directly. A
// missing name records a failure but does not stop the test: the null JSON returned then throws
// when converted to a vector of strings, while Names() merely yields an empty list.
nlohmann::ordered_json FileOf(const std::vector<CatalogueFile>& files, const std::string& name) {
  for (const CatalogueFile& file : files) {
    if (file.fileName == name) return file.content;
  }
  ADD_FAILURE() << "no file " << name;
  return {};
}

// Keeps the order of the list, so comparing the result with a vector checks order as well as
// content. An entry without the key throws from at().
std::vector<std::string> Names(const nlohmann::ordered_json& list, const char* key = "ImageName") {
  std::vector<std::string> names;
  for (const auto& entry : list) names.push_back(entry.at(key).get<std::string>());
  return names;
}

bool Contains(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

TEST(CatalogBuilder, WritesEveryFileTheGameReads) {
  std::set<std::string> names;
  // Collecting into a set ignores the order of the files, and would also hide a name written
  // twice.
  for (const CatalogueFile& file : BuildCatalogues(Inputs(), Rules())) names.insert(file.fileName);
  EXPECT_EQ(names, (std::set<std::string>{"female_ClosetMaster.json", "female_ClosetColorset.json",
                                          "male_ClosetMaster.json", "male_ClosetColorset.json", "shopMaster.json",
                                          "female_gacha.json", "male_gacha.json", "room_gacha.json",
                                          "RoomMaster.json", "moreApp.json"}));
}

TEST(CatalogBuilder, FreeListStartsWithTheStartingOutfitThenTheFirstColourOfStarterFamilies) {
  const auto files = BuildCatalogues(Inputs(), Rules());
  const std::vector<std::string> free = FileOf(files, "female_ClosetMaster.json")["Free"].get<std::vector<std::string>>();
  // Must be an ASSERT: the next line builds a range up to begin() + 3, which would run past the
  // end of a shorter list.
  ASSERT_GE(free.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(free.begin(), free.begin() + 3), (std::vector<std::string>{"in_00", "bo_00", "sk_00"}));
  EXPECT_TRUE(Contains(free, "sk_01"));  // starter "all"
  EXPECT_TRUE(Contains(free, "dr_01"));  // one family's first colour
  EXPECT_FALSE(Contains(free, "dr_02"));
  EXPECT_FALSE(Contains(free, "ha_01"));  // starter 0
  const auto room = FileOf(files, "RoomMaster.json")["Free"].get<std::vector<std::string>>();
  // The room rule has starter 1 in each category, so only the first item of bg, obj and pet is
  // free; bg_02 and obj_02 stay out.
  EXPECT_EQ(room, (std::vector<std::string>{"bg_01", "obj_01", "pet_01"}));
}

TEST(CatalogBuilder, StarterColoursGiveTheFirstColoursOfAFreeFamilyWhichTheShopThenSkips) {
  Json rules = Rules();
  // "starter" counts families and "starterColours" the colours given from each: 1 family with 2
  // colours frees dr_01 and dr_02.
  rules["dressup"]["dr"]["starterColours"] = 2;
  rules["dressup"]["ha"]["starter"] = 2;
  rules["dressup"]["ha"]["starterColours"] = 3;  // more than a lone item has: just the item
  const auto files = BuildCatalogues(Inputs(), rules);
  const auto free = FileOf(files, "female_ClosetMaster.json")["Free"].get<std::vector<std::string>>();
  for (const char* name : {"dr_01", "dr_02", "ha_01", "ha_02"}) EXPECT_TRUE(Contains(free, name)) << name;
  for (const char* name : {"dr_03", "dr_04", "ha_03"}) EXPECT_FALSE(Contains(free, name)) << name;
  const std::vector<std::string> sold = Names(FileOf(files, "shopMaster.json")["FemaleItems"]);
  // dr_04 is neither free nor sold, because the last colour of a family of four is kept for the
  // gacha.
  EXPECT_EQ(sold, (std::vector<std::string>{"ha_03", "dr_03"}));
}

TEST(CatalogBuilder, ShopSellsWhatIsNeitherFreeNorAGachaPrizeAtTheTierPrice) {
  const auto files = BuildCatalogues(Inputs(), Rules());
  const auto shop = FileOf(files, "shopMaster.json");
  const std::vector<std::string> sold = Names(shop["FemaleItems"]);
  EXPECT_EQ(sold, (std::vector<std::string>{"ha_01", "ha_02", "ha_03", "dr_02", "dr_03"}));
  for (const auto& item : shop["FemaleItems"]) {
    const bool dress = item["Category"] == "dr";
    // An XL dress is worth 8000 coins, which at 10 coins per diamond makes 800 diamonds; an S item
    // stays at 2000 coins.
    EXPECT_EQ(item["Price"], dress ? 800 : 2000) << item.dump();
    EXPECT_EQ(item["PaymentType"], dress ? "diamond" : "coin") << item.dump();
    EXPECT_EQ(item["ItemType"], "female");
  }
  // The last colour of a family of four is only won.
  const auto gacha = FileOf(files, "female_gacha.json");
  const std::vector<std::string> drawn = Names(gacha["Gachas"]);
  EXPECT_TRUE(Contains(drawn, "dr_04"));
  EXPECT_FALSE(Contains(sold, "dr_04"));
  for (const auto& sample : gacha["Samples"]) EXPECT_TRUE(Contains(drawn, sample.get<std::string>())) << sample;
  // Each chance must still be at least 1 when counted in rounded tenths of a percent: 0.04 gives
  // 0.4, which rounds to 0 and fails.
  for (const auto& entry : gacha["Gachas"]) EXPECT_GE(std::lround(entry["DropPercent"].get<double>() * 10), 1);
}

TEST(CatalogBuilder, ColourSetListsEveryFamilyMemberAndWarnsAboutOnesWithoutAColour) {
  CatalogueInputs inputs = Inputs();
  // This item belongs to a family but has no hex colour, so it must be missing from the palettes
  // below and be named in a warning.
  inputs.female.push_back(Item("dr_05", "plain", ""));
  std::vector<std::string> warnings;
  const auto files = BuildCatalogues(inputs, Rules(), &warnings);
  const auto colors = FileOf(files, "female_ClosetColorset.json");
  EXPECT_EQ(Names(colors["Palettes"], "SpriteName"), (std::vector<std::string>{"dr_01", "dr_02", "dr_03", "dr_04"}));
  for (const auto& palette : colors["Palettes"]) EXPECT_EQ(palette["Key"], "dr/frill");
  // The lookup has to use the key exactly as the catalogue spells it. Four dresses still give a
  // single "dr" entry.
  EXPECT_EQ(colors["TargetCatogories"], nlohmann::ordered_json::array({"dr"}));
  EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [](const std::string& w) { return w.find("dr_05") != w.npos; }));
}

TEST(CatalogBuilder, PacksPickUnownedItemsAndPriceThemBelowTheirParts) {
  Json rules = Rules();
  // EmptyPack asks for a "wi" item, and Wardrobe() has none, so it ends up with nothing to grant.
  rules["packs"] = Json::array(
      {{{"identifier", "APack"}, {"image", "pack_01"}, {"currency", "coin"}, {"discount", 0.7},
        {"female", {{{"category", "ha"}, {"pick", 4}}, {{"category", "dr"}, {"pick", 0}}}}},
       {{"identifier", "EmptyPack"}, {"image", "pack_02"}, {"currency", "coin"},
        {"male", {{{"category", "wi"}, {"pick", 0}}}}}});
  std::vector<std::string> warnings;
  const auto packs = FileOf(BuildCatalogues(Inputs(), rules, &warnings), "shopMaster.json")["Packs"];
  // Stops the test here if the list is empty, since indexing packs[0] below would then be
  // undefined.
  ASSERT_EQ(packs.size(), 1u);  // a pack with nothing to grant is left out, with a warning
  EXPECT_EQ(packs[0]["Identifier"], "APack");
  // Picks wrap around the unowned items: ha has three, so pick 4 is the second.
  EXPECT_EQ(packs[0]["FemaleClosetItems"], nlohmann::ordered_json::array({"ha_02", "dr_02"}));
  // The dress counts with its full 8000 coin value, although the shop sells it for diamonds,
  // because this pack is priced in coins.
  EXPECT_EQ(packs[0]["Price"], 7000);  // (2000 + 8000) x 0.7, rounded down to hundreds
  EXPECT_EQ(packs[0]["ImageName"], "pack_01");
  EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [](const std::string& w) { return w.find("EmptyPack") != w.npos; }));
}

TEST(CatalogBuilder, RefusesRulesThatCannotBeFollowed) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because none of the lambdas below captures anything.
    void (*spoil)(Json&);
  };
  const Case cases[] = {
      {"unknown tier", [](Json& r) { r["dressup"]["ha"]["tier"] = "XXL"; }},
      {"unknown currency", [](Json& r) { r["dressup"]["ha"]["currency"] = "gold"; }},
      {"weight below one lot", [](Json& r) { r["gacha"]["exclusiveWeight"] = 0.04; }},
      {"category of the art without a rule", [](Json& r) { r["dressup"].erase("dr"); }},
      {"negative starter", [](Json& r) { r["dressup"]["ha"]["starter"] = -1; }},
      {"no starter colour", [](Json& r) { r["dressup"]["ha"]["starterColours"] = 0; }},
      {"no price tiers", [](Json& r) { r.erase("values"); }},
      {"pack without currency", [](Json& r) { r["packs"] = Json::array({{{"identifier", "P"}, {"image", "pack_01"}}}); }},
  };
  for (const Case& c : cases) {
    // Each case spoils a fresh copy, so a throw can only come from that case's own change.
    Json rules = Rules();
    c.spoil(rules);
    // The exception type matters: the JSON library's own errors do not derive from
    // std::runtime_error, so a bare lookup failure escaping from the builder would fail the case.
    EXPECT_THROW(BuildCatalogues(Inputs(), rules), std::runtime_error) << c.what;
  }
}

}  // namespace
}  // namespace contentgen::catalog
