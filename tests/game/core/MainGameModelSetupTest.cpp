// The game model's set-up: the files a new player gets, the order things are read, what a
// missing catalogue or a damaged player file does, and that a restart reads the same state.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/Application.h"
#include "game/core/CatalogueMissing.h"
#include "game/core/ModelTestWorld.h"
#include "game/core/SaveManager.h"
#include "game/dressup/DressupModel.h"
#include "game/gacha/GachaManager.h"
#include "game/model/MainGameModel.h"
#include "game/photo_booth/RoomModel.h"

namespace game::testing {
namespace {

using SetupTest = ModelTest;

// The whole file text is compared as one string, so key order and the lack of spaces count as much
// as the amounts. Three of the damaged pocket cases below expect the same text.
constexpr const char* kNewPocket =
    R"({"Coin":100000,"Diamond":20000,"FemaleShopPurchasedItems":[],"MaleShopPurchasedItems":[],)"
    R"("RoomShopPurchasedItems":[],"PurchasedPackedIdentifiers":[]})";

TEST_F(SetupTest, NewPlayerGetsExactlyTheDefaultFiles) {
  auto model = world.Start();
  ASSERT_TRUE(model->IsReady());
  EXPECT_EQ(world.ReadPlayerFile("pocketSavedFileName.json"), kNewPocket);
  EXPECT_EQ(world.ReadPlayerFile("female_UserClosetJsonFileName.json"),
            R"({"AvailableIds":["in_00","bo_00","sk_00","sk_01","ey_00","dr_01","ha_02","ha_03"]})");
  EXPECT_EQ(world.ReadPlayerFile("male_UserClosetJsonFileName.json"), R"({"AvailableIds":["in_00","bo_00","sk_00","to_01"]})");
  // The room file keeps its list under AvailableItems, while both closet files use AvailableIds.
  EXPECT_EQ(world.ReadPlayerFile("RoomJsonFileName.json"), R"({"AvailableItems":["bg_01","bg_02","obj_01","emo_01"]})");
  // No slot file is written before the player saves an avatar; nothing else appears.
  EXPECT_EQ(world.PlayerFiles(), (std::vector<std::string>{"RoomJsonFileName.json", "female_UserClosetJsonFileName.json",
                                                            "male_UserClosetJsonFileName.json", "pocketSavedFileName.json"}));
  // All ten slots exist in memory from the start, numbered 0 to 9 with no clothes.
  // GetAvailableSlots reports none of them, because it leaves out slots without a saved avatar.
  for (const Gender gender : {Gender::Female, Gender::Male}) {
    ASSERT_EQ(model->GetAvatarSlots(gender).size(), 10u);
    for (int i = 0; i < 10; ++i) {
      EXPECT_EQ(model->GetAvatarSlots(gender)[static_cast<std::size_t>(i)].SlotId, i);
      EXPECT_TRUE(model->GetAvatarSlots(gender)[static_cast<std::size_t>(i)].Cloth.Empty());
    }
    EXPECT_TRUE(model->GetAvailableSlots(gender).empty());
  }
  EXPECT_EQ(model->GetPocket().Coin, 100000);
  // The pocket holds plain integers; the text forms group the digits by thousands, so 100000
  // becomes "100,000".
  EXPECT_EQ(model->CurrentCoins(), "100,000");
  EXPECT_EQ(model->CurrentDiamonds(), "20,000");
  EXPECT_TRUE(model->AlreadyGotGachaIds("female").empty());
}

TEST_F(SetupTest, BuildsInTheFixedOrderAndParsesTheColours) {
  auto model = world.Start();
  // The vector comparison checks the order as well as the names: female atlas, male atlas, then
  // room, each loaded once.
  EXPECT_EQ(world.atlasLoads, (std::vector<std::string>{"Dressup/FemaleDressupAtlas", "Dressup/MaleDressupAtlas", "Room/RoomAtlas"}));
  EXPECT_EQ(model->CategoryIdleColor(), engine::Color::FromRgba8(0xFC, 0xEE, 0xD3));
  EXPECT_EQ(model->CategorySelectedColor(), engine::Color::FromRgba8(0xFF, 0xA9, 0xB7));
  EXPECT_EQ(model->CoinColor(), engine::Color::FromRgba8(0xFF, 0xE2, 0x6F));
  EXPECT_EQ(model->DiamondColor(), engine::Color::FromRgba8(0xFA, 0xA6, 0xB4));
  EXPECT_EQ(model->InitialOutfit().Keys(), (std::vector<std::string>{"in", "bo", "sk"}));
  EXPECT_EQ(ValueOf(model->InitialOutfit(), "sk"), "sk_00");
  // The gacha managers found their sprites through the models built before them.
  EXPECT_EQ(Names(model->GetGachaSprites("female")), (std::vector<std::string>{"dr_02", "dr_03"}));
  EXPECT_EQ(Names(model->GetGachaSprites("room")), (std::vector<std::string>{"bg_03", "obj_02"}));
  // The sample starts with the first entry of the female list and ends with the first entry of the
  // room list, both checked above.
  EXPECT_EQ(Names(model->GetAllGachaSample()), (std::vector<std::string>{"dr_02", "to_02", "bg_03"}));
}

// A missing catalogue stops the set-up where it is read: the player files written so far
// show how far it got, and the pocket (read last) is never written.
struct MissingCase {
  const char* catalogue;
  // In the sorted order that PlayerFiles returns, not the order of writing: the room file comes
  // first in the lists below although both closets are written before it.
  std::vector<std::string> filesWritten;
};

TEST_F(SetupTest, MissingCatalogueStopsAtOnceAndAsksToQuit) {
  // Each row shows how far set-up got. Without the male catalogue only the female closet has been
  // written; without RoomMaster.json both closets have. The last three rows are equal because the
  // gacha and shop catalogues are read after the room file is written, and reading them adds no
  // player file.
  const std::vector<MissingCase> cases = {
      {"female_ClosetMaster.json", {}},
      {"male_ClosetMaster.json", {"female_UserClosetJsonFileName.json"}},
      {"RoomMaster.json", {"female_UserClosetJsonFileName.json", "male_UserClosetJsonFileName.json"}},
      {"female_gacha.json", {"RoomJsonFileName.json", "female_UserClosetJsonFileName.json", "male_UserClosetJsonFileName.json"}},
      {"room_gacha.json", {"RoomJsonFileName.json", "female_UserClosetJsonFileName.json", "male_UserClosetJsonFileName.json"}},
      {"shopMaster.json", {"RoomJsonFileName.json", "female_UserClosetJsonFileName.json", "male_UserClosetJsonFileName.json"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catalogue);
    // Each case needs a world of its own; files written for an earlier row would otherwise show up
    // in the list compared below.
    ModelTestWorld fresh;
    fresh.RemoveCatalogue(c.catalogue);
    // Built directly rather than through Instance, so the object is still there to be examined
    // after Setup has thrown.
    MainGameModel model;
    try {
      model.Setup();
      // ADD_FAILURE does not throw or return, so the checks after the catch block still run for
      // this row.
      ADD_FAILURE() << "set-up went on without " << c.catalogue;
    } catch (const CatalogueMissing& missing) {
      EXPECT_EQ(missing.FileName(), c.catalogue);
      EXPECT_NE(std::string(missing.what()).find(c.catalogue), std::string::npos);
    }
    EXPECT_FALSE(model.IsReady());
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    EXPECT_EQ(fresh.PlayerFiles(), c.filesWritten);
    // The name is searched for together with its quotation marks, and one matching line among the
    // logged errors is enough.
    const bool named = std::any_of(fresh.errors.begin(), fresh.errors.end(), [&](const std::string& line) {
      return line.find(std::string("\"") + c.catalogue + "\"") != std::string::npos;
    });
    EXPECT_TRUE(named) << "no log line names the file";
  }
}

TEST_F(SetupTest, InstanceNeverHandsOutAHalfBuiltModel) {
  world.RemoveCatalogue("shopMaster.json");
  EXPECT_THROW(MainGameModel::Instance(), CatalogueMissing);
  EXPECT_THROW(MainGameModel::Instance(), CatalogueMissing);  // again, not a half-built model
  EXPECT_EQ(MainGameModel::TryInstance(), nullptr);
  // Ends the failed attempts before the next world, whose shop catalogue is in place, so the
  // Instance call below starts a new build.
  MainGameModel::DestroyInstance();

  ModelTestWorld fresh;
  MainGameModel& first = MainGameModel::Instance();
  EXPECT_TRUE(first.IsReady());
  // Comparing addresses proves that later calls hand back the same object instead of building
  // another.
  EXPECT_EQ(&MainGameModel::Instance(), &first);
  EXPECT_EQ(MainGameModel::TryInstance(), &first);
}

// Unlike a missing catalogue, a missing palette file does not stop set-up. With no palettes to
// group by, the colour filter hides nothing, and looking up a palette gives null.
TEST_F(SetupTest, MissingPaletteFileListsEveryItemOnItsOwn) {
  world.RemoveCatalogue("female_ClosetColorset.json");
  auto model = world.Start();
  ASSERT_TRUE(model->IsReady());
  EXPECT_EQ(Names(model->GetItemsByCategoryWithColorFilter(Gender::Female, "ha")), (std::vector<std::string>{"ha_02", "ha_03"}));
  EXPECT_EQ(model->GetPallete(Gender::Female, "ha_02"), nullptr);
}

TEST_F(SetupTest, MissingAtlasLeavesTheModelEmptyButWorking) {
  world.SetAtlas("Room/RoomAtlas", {}, false);
  auto model = world.Start();
  ASSERT_TRUE(model->IsReady());
  EXPECT_TRUE(model->GetRoomItemByCategory("bg").empty());
  EXPECT_EQ(model->GetSpriteBy("room", "bg_01"), nullptr);
  // With no background to change to, the returned name is empty; nothing is thrown.
  EXPECT_EQ(model->ChangeBackground(), "");
}

// A damaged player file is kept aside, then replaced by the default.
TEST_F(SetupTest, DamagedPlayerFilesAreKeptAsideAndReplaced) {
  struct Case {
    const char* file;
    const char* content;
    std::string expectedDefault;
  };
  // The contents cover different ways to fail: JSON cut short, text that is no JSON, valid JSON of
  // the wrong shape (an array where an object belongs), control bytes, and a file of zero length,
  // which counts as damage too.
  const std::vector<Case> cases = {
      {"pocketSavedFileName.json", "{", kNewPocket},
      {"pocketSavedFileName.json", "not json at all", kNewPocket},
      {"pocketSavedFileName.json", "[1,2,3]", kNewPocket},
      {"female_UserClosetJsonFileName.json", "{\"AvailableIds\":[",
       R"({"AvailableIds":["in_00","bo_00","sk_00","sk_01","ey_00","dr_01","ha_02","ha_03"]})"},
      {"male_UserClosetJsonFileName.json", "\x01\x02garbage", R"({"AvailableIds":["in_00","bo_00","sk_00","to_01"]})"},
      {"RoomJsonFileName.json", "", R"({"AvailableItems":["bg_01","bg_02","obj_01","emo_01"]})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " holding " + c.content);
    ModelTestWorld fresh;
    fresh.WritePlayerFile(c.file, c.content);
    auto model = fresh.Start();
    EXPECT_EQ(fresh.ReadPlayerFile(c.file), c.expectedDefault);
    // Exactly one side copy may exist, and it must hold the damaged bytes unchanged.
    EXPECT_EQ(fresh.SideCopiesOf(c.file), std::vector<std::string>{c.content});
  }
}

TEST_F(SetupTest, PlayerFileWithoutArraysReadsThemAsEmpty) {
  // The first text leaves the arrays out, the second sets them to null; both must load alike.
  for (const char* text : {R"({"Coin":700,"Diamond":9})",
                           R"({"Coin":700,"Diamond":9,"FemaleShopPurchasedItems":null,"MaleShopPurchasedItems":null,)"
                           R"("RoomShopPurchasedItems":null,"PurchasedPackedIdentifiers":null})"}) {
    SCOPED_TRACE(text);
    ModelTestWorld fresh;
    fresh.WritePlayerFile("pocketSavedFileName.json", text);
    auto model = fresh.Start();
    EXPECT_EQ(model->GetPocket().Coin, 700);
    EXPECT_EQ(model->GetPocket().Diamond, 9);
    // No side copy means the file was accepted as it stands, so the player's 700 coins are not
    // replaced by the default 100000.
    EXPECT_TRUE(fresh.SideCopiesOf("pocketSavedFileName.json").empty());
    // The first purchase and the first pack list work on the empty lists.
    const ShopItem hat = model->AvailableShopItems("female", "ha").at(0);
    EXPECT_EQ(model->BuyShopItems({hat}), PurchaseStatus::OK);
    EXPECT_EQ(model->GetPocket().FemaleShopPurchasedItems, (std::vector<std::string>{"ha_01"}));
    EXPECT_EQ(model->AvailablePacks(PackType::ALL).size(), 2u);
  }
  ModelTestWorld fresh;
  fresh.WritePlayerFile("female_UserClosetJsonFileName.json", R"({"AvailableIds":null})");
  auto model = fresh.Start();
  // A null list loads as an empty closet; the eight default ids are not filled in. The file
  // written after the addition therefore holds dr_02 alone.
  EXPECT_TRUE(model->Dressup(Gender::Female).Closet().AvailableIds.empty());
  model->AddNewCloset(Gender::Female, "dr_02");
  EXPECT_EQ(fresh.ReadPlayerFile("female_UserClosetJsonFileName.json"), R"({"AvailableIds":["dr_02"]})");
}

TEST_F(SetupTest, RestartReadsBackTheSameState) {
  Outfit saved;
  {
    auto model = world.Start();
    // Set before anything is equipped: the saved outfit checked after the restart holds the paired
    // category under the key "ey_2", with no "ey" key.
    model->SetPairedCategories({"ey"});
    model->UpdateEquipStatus(Gender::Female, "dr", "dr_01");
    model->UpdateEquipStatus(Gender::Female, "ey", "ey_00");
    model->SaveAvatar(Gender::Female, 3);
    saved = model->GetAvatar(Gender::Female, 3);
    model->BuyShopItems({model->AvailableShopItems("female", "ha").at(0)});
    model->BuyPack(model->AvailablePacks(PackType::DIAMOND).at(0));
    model->AddMoney("coin", 1234);
    model->ExchangeMoney("diamond");
    // The last check of this test needs at least one female win among these draws.
    for (int i = 0; i < 30; ++i) model->DoGacha();
    model->ChangeBackground();
    model->BonusOnReview();
  }
  auto before = world.ReadPlayerFile("pocketSavedFileName.json");
  std::vector<std::string> beforeFiles = world.PlayerFiles();
  auto again = world.Restart();
  // Compared as text, so an amount or a list altered merely by loading would show.
  EXPECT_EQ(world.ReadPlayerFile("pocketSavedFileName.json"), before);
  EXPECT_EQ(world.PlayerFiles(), beforeFiles);  // nothing was reset or replaced
  EXPECT_EQ(again->GetAvatar(Gender::Female, 3), saved);
  EXPECT_EQ(again->GetAvatar(Gender::Female, 3).Keys(), (std::vector<std::string>{"dr", "ey_2"}));
  // Only slot 3 was saved, so it is the one slot reported out of ten.
  EXPECT_EQ(again->GetAvailableSlots(Gender::Female).size(), 1u);
  EXPECT_EQ(again->GetPocket().PurchasedPackedIdentifiers, (std::vector<std::string>{"pack_dia"}));
  EXPECT_EQ(again->GetPocket().FemaleShopPurchasedItems, (std::vector<std::string>{"ha_01"}));
  EXPECT_TRUE(again->Dressup(Gender::Male).IsOwned("dr_01"));
  // pet_01 is neither in the default room file nor in the room gacha list, so owning it shows that
  // the pack's room item was saved.
  EXPECT_TRUE(again->RoomItems().IsOwned("pet_01"));
  // The new player owns bg_01 and bg_02, and the single background change above ended on bg_02.
  EXPECT_EQ(again->GetLastTimeBackgroundName(), "bg_02");
  EXPECT_TRUE(again->IsFinishedBonusReview());
  // Everything the gacha granted is owned and recorded as won, and the other way round.
  for (const std::string type : {"female", "male", "room"}) {
    for (const auto& id : again->AlreadyGotGachaIds(type)) {
      // Room needs its own branch: GenderFromName turns every name but "female" into Male, so
      // "room" would be looked up in the male closet.
      const bool owned = type == "room" ? again->RoomItems().IsOwned(id) : again->Dressup(GenderFromName(type)).IsOwned(id);
      EXPECT_TRUE(owned) << id;
    }
  }
  // Without a female win the loop above would have had nothing to check for that type.
  EXPECT_FALSE(again->AlreadyGotGachaIds("female").empty());
}

TEST_F(SetupTest, ForwardingByGenderAndType) {
  auto model = world.Start();
  model->UpdateEquipStatus(GenderFromName("FEMALE"), "dr", "dr_01");  // exact comparison: the male model
  EXPECT_EQ(model->GetCurrentEquippedItems(Gender::Male, "dr"), "dr_01");
  EXPECT_EQ(model->GetCurrentEquippedItems(Gender::Female, "dr"), "");
  // Type names have no fallback as genders do: "Female" does not become the male list but gives an
  // empty one.
  EXPECT_TRUE(model->GetGachaSprites("Female").empty());
  EXPECT_TRUE(model->AlreadyGotGachaIds("pets").empty());
  EXPECT_EQ(model->GetGacha("coin"), nullptr);
  EXPECT_EQ(model->GetSpriteBy("shop", "dr_01"), nullptr);
  EXPECT_NE(model->GetSpriteBy("male", "dr_01"), nullptr);
  EXPECT_TRUE(model->AvailableShopItems("pet", "bg").empty());
  EXPECT_TRUE(model->GetShopItemCategory("").empty());
  // bg_03 is a known room item, but the type "pet" leads to no shop list, so the purchase ends as
  // not found. An empty basket gives the same status, not OK.
  EXPECT_EQ(model->BuyShopItems({ShopItem{"bg_03", "bg", 1, "coin", "pet"}}), PurchaseStatus::ITEM_NOT_FOUND);
  EXPECT_EQ(model->BuyShopItems({}), PurchaseStatus::ITEM_NOT_FOUND);
}

TEST(MainGameModelNames, IsRoomObjTestsTheRoomCodes) {
  // Case matters and the whole code must match: "txtB_03" passes, while "txt_01" and "txtb_01" do
  // not.
  const std::vector<std::pair<const char*, bool>> cases = {
      {"txtB_03", true}, {"bg_01", true}, {"obj_7", true}, {"emo_01", true}, {"pet_02", true},
      {"txt_01", false}, {"ha_01", false}, {"BG_01", false}, {"", false}, {"txtb_01", false}};
  for (const auto& [name, expected] : cases) EXPECT_EQ(MainGameModel::IsRoomObj(name), expected) << name;
}

TEST_F(SetupTest, NoteTiComesTwiceAsOftenAsEachOtherNote) {
  auto model = world.Start();
  std::map<std::string, int> counts;
  const int calls = 80000;
  for (int i = 0; i < calls; ++i) ++counts[model->GetRandomDoremeSoundPath()];
  // A note that never came up has no entry in the map, so the loop below could not miss it; this
  // count does.
  ASSERT_EQ(counts.size(), 7u);
  for (const auto& [path, count] : counts) {
    const double share = static_cast<double>(count) / calls;
    // Of eight equal shares ti has two: about 20000 of the 80000 calls, against 10000 for each
    // other note. The tolerance of 0.01 allows 800 calls either way.
    const double expected = path == "Sounds/ti_sound" ? 2.0 / 8 : 1.0 / 8;
    EXPECT_NEAR(share, expected, 0.01) << path;  // about eight standard deviations
  }
  EXPECT_TRUE(counts.count("Sounds/fa_sound"));
}

}  // namespace
}  // namespace game::testing
