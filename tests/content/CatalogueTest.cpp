// The generated catalogues, read with the game's own record readers, checked against the
// atlases and the game's rules: every name exists in its atlas, a new player owns the
// defaults, the shop and the gacha offer something in every kind, and nothing is named
// twice or in a way the game's containment and comma rules would confuse.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "AssetIndex.h"
#include "game/core/Pocket.h"
#include "game/dressup/ClosetMaster.h"
#include "game/dressup/ColorSet.h"
#include "game/gacha/GachaMaster.h"
#include "game/photo_booth/RoomMaster.h"
#include "game/shop/ShopMaster.h"

namespace content_check {
namespace {

// Each test loads JSON catalogues through LoadCatalogue and compares their entries with AtlasOf
// and CategoryOf. The kind string is the key that joins them: it selects the catalogue, the atlas,
// the category rules and the matching list in a shop or pack record, so its spelling has to agree
// in all of them. FreeOf supplies what a new player already owns, and the shop, pack and gacha
// tests demand that their items lie outside that set. Checks on single entries use EXPECT, so one
// run reports every bad entry instead of stopping at the first.
const char* const kKinds[] = {"female", "male", "room"};

// Kinds other than "room" are used as the prefix of a closet file name, so "male" reads
// male_ClosetMaster.json. Returning a set drops duplicates; the closet test therefore looks for
// them in the raw list itself.
std::set<std::string> FreeOf(const std::string& kind) {
  const std::vector<std::string> free = kind == "room"
                                            ? LoadCatalogue<game::RoomMaster>("RoomMaster.json").Free
                                            : LoadCatalogue<game::ClosetMaster>(kind + "_ClosetMaster.json").Free;
  return {free.begin(), free.end()};
}

// No name may contain another: the shop hides an item when a bought name contains it.
void ExpectNoNameContainsAnother(const std::vector<std::string>& names, const std::string& what) {
  for (const std::string& a : names) {
    for (const std::string& b : names) {
      // Comparing addresses skips only the element itself, not an equal name elsewhere in the
      // list. Duplicates therefore fail too, since find returns 0 for them. "ha_10" next to "ha_1"
      // fails in the same way, whichever comes first.
      if (&a != &b) {
        EXPECT_EQ(b.find(a), std::string::npos) << what << ": " << b << " contains " << a;
      }
    }
  }
}

class ClosetMasterOf : public ::testing::TestWithParam<const char*> {};

TEST_P(ClosetMasterOf, GivesANewPlayerTheDefaultsASkinAndAStarterWardrobe) {
  const std::string gender = GetParam();
  const auto master = LoadCatalogue<game::ClosetMaster>(gender + "_ClosetMaster.json");
  for (const char* name : {"in_00", "bo_00", "sk_00"}) {
    EXPECT_NE(std::find(master.Free.begin(), master.Free.end(), name), master.Free.end()) << name;
  }
  // Counts starter items beyond the basics. Every name that begins with "sk_" is left out, so
  // extra skins cannot make up for missing clothes: in_00, bo_00, sk_00, sk_01 and four garments
  // give 4, which fails.
  int extras = 0;
  for (const std::string& name : master.Free) {
    EXPECT_TRUE(AtlasOf(gender).Has(name)) << name << " is not in the " << gender << " atlas";
    EXPECT_NE(CategoryOf(gender, name), "") << name;
    if (name != "in_00" && name != "bo_00" && name.rfind("sk_", 0) != 0) ++extras;
  }
  EXPECT_GE(extras, 5) << "the starter wardrobe is too small";
  // The sizes agree only when no name is repeated. Without this check a repeated garment would be
  // counted twice in extras and could hide a wardrobe that is too small.
  EXPECT_EQ(std::set<std::string>(master.Free.begin(), master.Free.end()).size(), master.Free.size());
}

INSTANTIATE_TEST_SUITE_P(Content, ClosetMasterOf, ::testing::Values("female", "male"));

TEST(ContentRoomMaster, GivesANewPlayerABackgroundAndOnlyRoomItems) {
  const auto master = LoadCatalogue<game::RoomMaster>("RoomMaster.json");
  // rfind with start position 0 can match only at the beginning, which makes it a prefix test;
  // "obj_bg" would not count as a background.
  EXPECT_TRUE(std::any_of(master.Free.begin(), master.Free.end(), [](const std::string& n) { return n.rfind("bg", 0) == 0; }));
  for (const std::string& name : master.Free) {
    EXPECT_TRUE(AtlasOf("room").Has(name)) << name;
    EXPECT_NE(CategoryOf("room", name), "") << name;
  }
}

// The result refers into the shop argument, so the shop must outlive it. Any kind other than
// "female" or "male" yields the room list, so a misspelt kind would not be noticed here.
const std::vector<game::ShopItem>& ItemsOf(const game::ShopMaster& shop, const std::string& kind) {
  return kind == "female" ? shop.FemaleItems : kind == "male" ? shop.MaleItems : shop.RoomItems;
}

TEST(ContentShopMaster, SellsExistingItemsOfTheirOwnKindThatANewPlayerLacks) {
  const auto shop = LoadCatalogue<game::ShopMaster>("shopMaster.json");
  for (const std::string kind : kKinds) {
    const auto& items = ItemsOf(shop, kind);
    EXPECT_FALSE(items.empty()) << kind;
    const std::set<std::string> free = FreeOf(kind);
    std::vector<std::string> names;
    for (const game::ShopItem& item : items) {
      names.push_back(item.ImageName);
      EXPECT_TRUE(AtlasOf(kind).Has(item.ImageName)) << kind << " " << item.ImageName;
      EXPECT_EQ(item.ItemType, kind) << item.ImageName;
      // The category is stored in the record as well as derivable from the image name, and the two
      // must not drift apart.
      EXPECT_EQ(item.Category, CategoryOf(kind, item.ImageName)) << item.ImageName;
      EXPECT_TRUE(item.PaymentType == "coin" || item.PaymentType == "diamond") << item.ImageName;
      EXPECT_GT(item.Price, 0) << item.ImageName;
      EXPECT_EQ(free.count(item.ImageName), 0u) << item.ImageName << " is sold but every player owns it";
    }
    // Runs once per kind, after all its names are collected, so names are compared within a kind
    // and not between kinds.
    ExpectNoNameContainsAnother(names, kind + " shop");
  }
}

TEST(ContentShopMaster, SellsMostItemsANewPlayerLacks) {
  const auto shop = LoadCatalogue<game::ShopMaster>("shopMaster.json");
  for (const std::string kind : kKinds) {
    const std::set<std::string> free = FreeOf(kind);
    // A set, because the same item may be sold singly and in several packs but must count once.
    std::set<std::string> sold;
    for (const game::ShopItem& item : ItemsOf(shop, kind)) sold.insert(item.ImageName);
    for (const game::ShopItemPack& pack : shop.Packs) {
      const auto& names = kind == "female" ? pack.FemaleClosetItems : kind == "male" ? pack.MaleClosetItems : pack.RoomItems;
      sold.insert(names.begin(), names.end());
    }
    int lacking = 0;
    for (const std::string& name : AtlasOf(kind).order) {
      // Atlas sprites without a category are not wardrobe or room items, and free ones are already
      // owned; neither belongs in the total the shop is measured against.
      if (CategoryOf(kind, name).empty() || free.count(name)) continue;
      ++lacking;
    }
    // Doubling the sold count avoids the truncation of an integer division. With 7 items lacking,
    // 3 sold gives 6 and fails, while 4 gives 8 and passes; exactly half is enough.
    EXPECT_GE(static_cast<int>(sold.size()) * 2, lacking) << kind << ": the shop sells " << sold.size() << " of "
                                                           << lacking << " items a new player lacks";
  }
}

TEST(ContentShopMaster, OffersAtLeastSixPacksInBothCurrenciesWithExistingContent) {
  const auto shop = LoadCatalogue<game::ShopMaster>("shopMaster.json");
  EXPECT_GE(shop.Packs.size(), 6u);
  std::set<std::string> currencies;
  std::vector<std::string> identifiers;
  for (const game::ShopItemPack& pack : shop.Packs) {
    currencies.insert(pack.PaymentType);
    identifiers.push_back(pack.Identifier);
    EXPECT_TRUE(AtlasOf("ui").Has(pack.ImageName)) << pack.Identifier << ": no card " << pack.ImageName;
    EXPECT_GT(pack.Price, 0) << pack.Identifier;
    // A pack may leave one or two kinds empty; it fails only when all three are.
    EXPECT_FALSE(pack.FemaleClosetItems.empty() && pack.MaleClosetItems.empty() && pack.RoomItems.empty())
        << pack.Identifier;
    // Only the first element spells out the pair type. The list's element type is deduced from it,
    // and the other two braces convert to it. Pointers keep the packs' vectors from being copied.
    for (const auto& [kind, names] : {std::pair<std::string, const std::vector<std::string>*>{"female", &pack.FemaleClosetItems},
                                      {"male", &pack.MaleClosetItems},
                                      {"room", &pack.RoomItems}}) {
      const std::set<std::string> free = FreeOf(kind);
      for (const std::string& name : *names) {
        EXPECT_TRUE(AtlasOf(kind).Has(name)) << pack.Identifier << ": " << kind << " " << name;
        EXPECT_EQ(free.count(name), 0u) << pack.Identifier << " grants " << name << ", which every player owns";
      }
    }
  }
  // Equality of the sets demands that both currencies occur and also rejects a third one.
  EXPECT_EQ(currencies, (std::set<std::string>{"coin", "diamond"}));
  ExpectNoNameContainsAnother(identifiers, "pack identifiers");
}

// The starting money must not buy the whole shop, or the money game has nothing to earn.
TEST(ContentShopMaster, CostsMoreThanTheStartingMoneyInEachCurrency) {
  const auto shop = LoadCatalogue<game::ShopMaster>("shopMaster.json");
  // Sums are kept in long long so that many prices cannot overflow an int.
  std::map<std::string, long long> total;
  for (const std::string kind : kKinds) {
    for (const game::ShopItem& item : ItemsOf(shop, kind)) total[item.PaymentType] += item.Price;
  }
  for (const game::ShopItemPack& pack : shop.Packs) total[pack.PaymentType] += pack.Price;
  // A default-constructed Pocket supplies the starting amounts, so changing its defaults moves
  // these limits.
  const game::Pocket start;
  // The comparison is strict: a shop costing exactly the starting amount fails. A currency that
  // nothing uses reads as 0 from the map.
  EXPECT_GT(total["coin"], start.Coin);
  EXPECT_GT(total["diamond"], start.Diamond);
}

// Lots as the draw counts them: ten times the weight in single precision, halves away from zero.
int Lots(float dropPercent) { return static_cast<int>(std::lround(dropPercent * 10.0f)); }

class GachaOf : public ::testing::TestWithParam<const char*> {};

TEST_P(GachaOf, DrawsExistingItemsEachWithAtLeastOneLot) {
  const std::string kind = GetParam();
  const auto gacha = LoadCatalogue<game::GachaMaster>(kind + "_gacha.json");
  ASSERT_FALSE(gacha.Gachas.empty());
  std::set<std::string> entries;
  for (const game::Gacha& entry : gacha.Gachas) {
    // A weight of 0.04 becomes 0.4 and rounds to 0 lots, while 0.1 gives 1 lot, the least that
    // passes.
    EXPECT_GE(Lots(entry.DropPercent), 1) << entry.ImageName << " can never be drawn";
    EXPECT_TRUE(AtlasOf(kind).Has(entry.ImageName)) << entry.ImageName;
    EXPECT_EQ(entry.Category, CategoryOf(kind, entry.ImageName)) << entry.ImageName;
    // Won names are stored as one comma-separated list.
    EXPECT_EQ(entry.ImageName.find(','), std::string::npos) << entry.ImageName;
    // insert reports false for a name already present. The filled set is used again below to check
    // the samples.
    EXPECT_TRUE(entries.insert(entry.ImageName).second) << entry.ImageName << " twice";
    EXPECT_EQ(FreeOf(kind).count(entry.ImageName), 0u) << entry.ImageName << " is owned from the start: always a miss";
  }
  // The race to five draws favours heavy entries steeply: an entry with less than half the
  // lots of the heaviest one is practically never won.
  int heaviest = 0;
  // The maximum has to be known before any entry can be judged, hence two passes. If the heaviest
  // entry has 30 lots, 15 passes (30 against 30) and 14 fails (28 against 30).
  for (const game::Gacha& entry : gacha.Gachas) heaviest = std::max(heaviest, Lots(entry.DropPercent));
  for (const game::Gacha& entry : gacha.Gachas) {
    EXPECT_GE(Lots(entry.DropPercent) * 2, heaviest) << entry.ImageName << " is practically never won";
  }
  EXPECT_FALSE(gacha.Samples.empty());
  for (const std::string& sample : gacha.Samples) {
    EXPECT_TRUE(entries.count(sample)) << "the preview shows " << sample << ", which cannot be drawn";
  }
}

INSTANTIATE_TEST_SUITE_P(Content, GachaOf, ::testing::Values("female", "male", "room"));

// "#RRGGBB", the form the game's colour parser reads.
bool IsHexColour(const std::string& text) {
  // The length is tested first, so "#FFF" and an eight-digit form with alpha are rejected before
  // the digits are looked at. The cast matters because isxdigit is undefined for negative char
  // values. Both letter cases pass.
  return text.size() == 7 && text[0] == '#' &&
         std::all_of(text.begin() + 1, text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

class ColorSetOf : public ::testing::TestWithParam<const char*> {};

TEST_P(ColorSetOf, DescribesFamiliesOfExistingItemsWithButtonColours) {
  const std::string gender = GetParam();
  const auto colors = LoadCatalogue<game::ColorSet>(gender + "_ClosetColorset.json");
  std::map<std::string, std::set<std::string>> families;
  for (const game::PaletteInfo& palette : colors.Palettes) {
    EXPECT_TRUE(AtlasOf(gender).Has(palette.SpriteName)) << palette.SpriteName;
    EXPECT_TRUE(IsHexColour(palette.HexColor)) << palette.SpriteName << " " << palette.HexColor;
    EXPECT_EQ(palette.Category, CategoryOf(gender, palette.SpriteName)) << palette.SpriteName;
    EXPECT_FALSE(palette.Key.empty()) << palette.SpriteName;
    // Uniqueness is checked per key: the insertion fails when a sprite is listed twice in the same
    // family.
    EXPECT_TRUE(families[palette.Key].insert(palette.SpriteName).second) << palette.SpriteName << " twice";
    EXPECT_NE(std::find(colors.TargetCatogories.begin(), colors.TargetCatogories.end(), palette.Category),
              colors.TargetCatogories.end())
        << palette.Category;
  }
  for (const auto& [key, members] : families) EXPECT_GE(members.size(), 2u) << key << " is a family of one";
}

INSTANTIATE_TEST_SUITE_P(Content, ColorSetOf, ::testing::Values("female", "male"));

TEST(ContentMoreApps, ListsOnlyEntriesWhoseIconsExist) {
  const nlohmann::json apps = nlohmann::json::parse(ReadStreamingText("moreApp.json"));
  // The type is checked before the loop because indexing a const JSON object with a missing key is
  // undefined. ASSERT ends the test here instead of going on to that access.
  ASSERT_TRUE(apps.contains("Apps") && apps["Apps"].is_array());
  for (const auto& app : apps["Apps"]) {
    // A missing AndroidUrl reads as empty, so such entries are skipped and need no icon.
    if (app.value("AndroidUrl", "").empty()) continue;
    EXPECT_TRUE(AtlasOf("ui").Has(app.value("IconName", ""))) << app.dump();
  }
}

}  // namespace
}  // namespace content_check
