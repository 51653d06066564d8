// The dress-up model: closet, equip status and pair modes, skin cycle, colour families,
// avatar slots and the sprite lookups.

#include <gtest/gtest.h>

#include "game/core/ModelTestWorld.h"
#include "game/core/NameOrder.h"
#include "game/dressup/DressupModel.h"
#include "game/model/MainGameModel.h"

namespace game::testing {
namespace {

using DressupTest = ModelTest;

// Runs the dress-up model through whole sequences of calls and checks the names it returns as well
// as the player files it writes. A test builds a model with world.Start(), changes closet, equip
// status or slots, and then asks the same model or a second one from world.Restart(), which has to
// work from the saved files. Files and catalogues that a test prepares are written before the
// model that reads them is started. Colour palettes depend on call order, because a category
// listing builds the families that the palette lookup searches. The helper here turns a palette
// into sprite names and maps null to an empty list, so tests that care about a missing palette
// compare the pointer itself.
std::vector<std::string> PaletteNames(const std::vector<PaletteInfo>* palettes) {
  std::vector<std::string> names;
  if (palettes) {
    for (const auto& p : *palettes) names.push_back(p.SpriteName);
  }
  return names;
}

// A merge appends only names that are not owned yet, in the order given, and saves the closet to
// the gender's own file.
TEST_F(DressupTest, ClosetGrowsWithoutDuplicates) {
  auto model = world.Start();
  DressupModel& female = model->Dressup(Gender::Female);
  // Of these five names dr_01 and in_00 are already owned and dr_02 comes twice, so only dr_02 and
  // dr_03 are added at the end.
  female.AddClosetItems({"dr_01", "dr_02", "in_00", "dr_02", "dr_03"});
  EXPECT_EQ(world.ReadPlayerFile("female_UserClosetJsonFileName.json"),
            R"({"AvailableIds":["in_00","bo_00","sk_00","sk_01","ey_00","dr_01","ha_02","ha_03","dr_02","dr_03"]})");
  const std::string before = world.ReadPlayerFile("female_UserClosetJsonFileName.json");
  // Adding a single owned name must leave the saved text exactly as it was, order included.
  model->AddNewCloset(Gender::Female, "dr_01");
  EXPECT_EQ(world.ReadPlayerFile("female_UserClosetJsonFileName.json"), before);
  // An older file with repeated names is cleaned by the next merge.
  world.WritePlayerFile("male_UserClosetJsonFileName.json", R"({"AvailableIds":["to_01","to_01","sk_00"]})");
  // The male file was replaced behind the running model, so a new start is needed to pick it up.
  // The merge then keeps first occurrences: to_01, to_01, sk_00 plus sk_00, dr_01 becomes to_01,
  // sk_00, dr_01.
  auto again = world.Restart();
  again->Dressup(Gender::Male).AddClosetItems({"sk_00", "dr_01"});
  EXPECT_EQ(world.ReadPlayerFile("male_UserClosetJsonFileName.json"), R"({"AvailableIds":["to_01","sk_00","dr_01"]})");
}

// A category listing is built from the owned names that have a sprite, minus the default inner and
// bottom.
TEST_F(DressupTest, OwnedItemsOfACategoryLeaveOutTheDefaults) {
  auto model = world.Start();
  DressupModel& female = model->Dressup(Gender::Female);
  female.AddClosetItems({"in_01", "bo_01"});
  // in_00 is in the starting closet as well, but as the default inner it is held back; bo_00 is
  // treated the same way below.
  EXPECT_EQ(Names(female.GetItemsByCategory("in")), (std::vector<std::string>{"in_01"}));
  EXPECT_EQ(Names(female.GetItemsByCategory("bo")), (std::vector<std::string>{"bo_01"}));
  // Skins have no such exception: sk_00 is listed although it is the default skin.
  EXPECT_EQ(Names(female.GetItemsByCategory("sk")), (std::vector<std::string>{"sk_00", "sk_01"}));
  EXPECT_EQ(Names(female.GetItemsByCategory("dr")), (std::vector<std::string>{"dr_01"}));
  EXPECT_TRUE(female.GetItemsByCategory("zz").empty());
  // An owned name without a sprite is never listed.
  female.AddNewCloset("dr_99");
  EXPECT_EQ(Names(female.GetItemsByCategory("dr")), (std::vector<std::string>{"dr_01"}));
}

// The key of an equipped item is the bare category code until the category is registered as a
// pair; from then on the pair mode is appended, so mode 1 turns ey into ey_1. Modes outside 0 to 2
// record nothing at all.
TEST_F(DressupTest, EquipStatusKeysFollowThePairMode) {
  struct Case {
    bool registered;
    int mode;
    std::vector<std::string> keys;
  };
  const std::vector<Case> cases = {
      {false, 0, {"ey"}}, {true, 0, {"ey_0"}}, {true, 1, {"ey_1"}}, {true, 2, {"ey_2"}},
      {true, 3, {}},      {true, -1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.registered) + " mode " + std::to_string(c.mode));
    // Each case gets its own world, so neither a registration nor an equipped item carries over to
    // the next one.
    ModelTestWorld fresh;
    auto model = fresh.Start();
    if (c.registered) {
      model->SetPairedCategories({"ey", "sh"});
      model->UpdateCurrentPairMode(Gender::Female, "ey", c.mode);
    }
    model->UpdateEquipStatus(Gender::Female, "ey", "ey_01");
    EXPECT_EQ(model->CurrentEquipItems(Gender::Female).Keys(), c.keys);
    // The lookup uses the bare code. A registered pair is stored as ey_0, ey_1 or ey_2, or not at
    // all, so asking for ey finds nothing and gives an empty string.
    EXPECT_EQ(model->GetCurrentEquippedItems(Gender::Female, "ey"), c.registered ? "" : "ey_01");
  }
}

TEST_F(DressupTest, EquipStatusKeepsInsertionOrder) {
  auto model = world.Start();
  model->SetPairedCategories({"ey"});
  // A newly registered category starts in mode 2, which stands for both sides; a category that was
  // never registered answers -1, as the next check shows.
  EXPECT_EQ(model->GetCurrentPairMode(Gender::Male, "ey"), 2);  // both models get the list
  EXPECT_EQ(model->GetCurrentPairMode(Gender::Female, "dr"), -1);
  EXPECT_EQ(model->PairedCategories(Gender::Male), (std::vector<std::string>{"ey"}));
  model->UpdateEquipStatus(Gender::Female, "dr", "dr_01");
  model->UpdateEquipStatus(Gender::Female, "ey", "ey_00");
  // Changing the mode affects only later updates. The ey_2 entry already stored stays, and the
  // next item goes under ey_0 beside it.
  model->UpdateCurrentPairMode(Gender::Female, "ey", 0);
  model->UpdateEquipStatus(Gender::Female, "ey", "ey_01");
  model->UpdateEquipStatus(Gender::Female, "dr", "dr_02");  // overwritten in place
  // dr keeps its first place although it was written last, because overwriting a key does not move
  // it. Saved slots depend on this order too.
  EXPECT_EQ(model->CurrentEquipItems(Gender::Female).Keys(), (std::vector<std::string>{"dr", "ey_2", "ey_0"}));
  EXPECT_EQ(model->GetCurrentEquippedItems(Gender::Female, "dr"), "dr_02");
  model->EmptyCurrentEquippedItems(Gender::Female);
  EXPECT_TRUE(model->CurrentEquipItems(Gender::Female).Empty());
  // Registering again (a new avatar view) puts every mode back to both sides.
  model->SetPairedCategories({"ey"});
  EXPECT_EQ(model->GetCurrentPairMode(Gender::Female, "ey"), 2);
}

// ChangeSkin steps to the next owned skin, wraps after the last one and records the result as
// worn.
TEST_F(DressupTest, SkinCycleGoesRoundTheOwnedSkins) {
  auto model = world.Start();
  model->Dressup(Gender::Female).AddNewCloset("sk_02");
  std::vector<std::string> cycle;
  // Nothing is worn at first, so the cycle counts from the default sk_00 and the first call
  // already gives sk_01. With three skins owned, the third call wraps to sk_00 and the fifth ends
  // on sk_02.
  for (int i = 0; i < 5; ++i) cycle.push_back(model->ChangeSkin(Gender::Female));
  EXPECT_EQ(cycle, (std::vector<std::string>{"sk_01", "sk_02", "sk_00", "sk_01", "sk_02"}));
  // The caller does not have to equip the returned skin; the call has already put it into the
  // equip status.
  EXPECT_EQ(model->GetCurrentEquippedItems(Gender::Female, "sk"), "sk_02");
  // One skin: always that one.
  EXPECT_EQ(model->ChangeSkin(Gender::Male), "sk_00");
  EXPECT_EQ(model->ChangeSkin(Gender::Male), "sk_00");
}

// With no skin in the closet there is nothing to cycle through, so the call returns the worn skin,
// or the default when none is worn.
TEST_F(DressupTest, SkinCycleWithoutOwnedSkinKeepsTheWornOne) {
  world.WritePlayerFile("female_UserClosetJsonFileName.json", R"({"AvailableIds":["in_00"]})");
  auto model = world.Start();
  EXPECT_EQ(model->ChangeSkin(Gender::Female), "sk_00");  // the default skin
  // The fallback is only returned, not recorded, so the equip status stays empty.
  EXPECT_TRUE(model->CurrentEquipItems(Gender::Female).Empty());
  model->UpdateEquipStatus(Gender::Female, "sk", "sk_01");
  // sk_01 is worn without being owned, and it is still returned unchanged.
  EXPECT_EQ(model->ChangeSkin(Gender::Female), "sk_01");
}

// Listing a category with the colour filter groups its owned items into families and shows one
// item for each. GetPallete looks only in the families left by the last listing that found
// something, so the order of calls in this test matters.
TEST_F(DressupTest, ColourFamiliesShowTheirFirstOwnedMember) {
  auto model = world.Start();  // owns ha_02 and ha_03 of the family ha_01, ha_02, ha_03
  // ha_01 belongs to the family but is not owned, so ha_02 stands for it. This call must come
  // first, since it builds the family that the two palette lookups below need.
  EXPECT_EQ(Names(model->GetItemsByCategoryWithColorFilter(Gender::Female, "ha")), (std::vector<std::string>{"ha_02"}));
  EXPECT_EQ(PaletteNames(model->GetPallete(Gender::Female, "ha_02")), (std::vector<std::string>{"ha_02", "ha_03"}));
  // Any owned member opens the same palette, not just the one that was listed.
  EXPECT_EQ(PaletteNames(model->GetPallete(Gender::Female, "ha_03")), (std::vector<std::string>{"ha_02", "ha_03"}));
  // Items without entries are listed each on their own and open no palette.
  EXPECT_EQ(Names(model->GetItemsByCategoryWithColorFilter(Gender::Female, "sk")), (std::vector<std::string>{"sk_00", "sk_01"}));
  EXPECT_EQ(model->GetPallete(Gender::Female, "sk_00"), nullptr);
  // That listing replaced the families: the hat family has no palette now.
  EXPECT_EQ(model->GetPallete(Gender::Female, "ha_02"), nullptr);
  // A category with nothing owned leaves the previous families in place.
  model->GetItemsByCategoryWithColorFilter(Gender::Female, "ha");
  // Nothing of wi is owned, so the listing returns early enough to leave the hat family from the
  // call above usable.
  EXPECT_TRUE(model->GetItemsByCategoryWithColorFilter(Gender::Female, "wi").empty());
  EXPECT_EQ(PaletteNames(model->GetPallete(Gender::Female, "ha_02")), (std::vector<std::string>{"ha_02", "ha_03"}));
}

// A family reduced to one owned colour is still a family: its palette holds that one item instead
// of being null.
TEST_F(DressupTest, SingleOwnedColourStillHasAPalette) {
  world.WritePlayerFile("female_UserClosetJsonFileName.json", R"({"AvailableIds":["ha_03"]})");
  auto model = world.Start();
  EXPECT_EQ(Names(model->GetItemsByCategoryWithColorFilter(Gender::Female, "ha")), (std::vector<std::string>{"ha_03"}));
  EXPECT_EQ(PaletteNames(model->GetPallete(Gender::Female, "ha_03")), (std::vector<std::string>{"ha_03"}));
}

// Listing and lookup resolve a repeated sprite name differently, and this test pins both down. A
// change that makes them agree will alter which palettes open.
TEST_F(DressupTest, DuplicatePaletteEntries) {
  // ha_02 is listed twice: first in family A, later in family B.
  world.WriteCatalogue("female_ClosetColorset.json",
                       R"({"Palettes":[{"SpriteName":"ha_02","HexColor":"#111111","Key":"A","Category":"ha"},)"
                       R"({"SpriteName":"ha_03","HexColor":"#222222","Key":"B","Category":"ha"},)"
                       R"({"SpriteName":"ha_02","HexColor":"#333333","Key":"B","Category":"ha"}],"TargetCatogories":[]})");
  auto model = world.Start();
  // The later entry decides the listing: ha_02 and ha_03 are one family B.
  EXPECT_EQ(Names(model->GetItemsByCategoryWithColorFilter(Gender::Female, "ha")), (std::vector<std::string>{"ha_02"}));
  // One family means that A was not created beside B, even though the catalogue names A first.
  EXPECT_EQ(model->Dressup(Gender::Female).CurrentPalleteSet().size(), 1u);
  // The earlier entry decides the lookup: family A was never grouped, so no palette.
  EXPECT_EQ(model->GetPallete(Gender::Female, "ha_02"), nullptr);
  // Family B names ha_03 before ha_02 in the catalogue, yet the palette starts with ha_02, so its
  // order does not follow B's own entries.
  EXPECT_EQ(PaletteNames(model->GetPallete(Gender::Female, "ha_03")), (std::vector<std::string>{"ha_02", "ha_03"}));
}

// Saving without an outfit argument stores a copy of the current equip status, and a restarted
// model must read the same entries back in the same order.
TEST_F(DressupTest, SlotsAreSavedCopiedAndReadBack) {
  auto model = world.Start();
  model->SetPairedCategories({"ey", "sh"});
  model->UpdateEquipStatus(Gender::Female, "sk", "sk_01");
  model->UpdateEquipStatus(Gender::Female, "ey", "ey_00");
  model->UpdateEquipStatus(Gender::Female, "dr", "dr_01");
  // An empty name is stored like any other value, here under sh_2, and has to survive saving and
  // reading.
  model->UpdateEquipStatus(Gender::Female, "sh", "");
  ASSERT_TRUE(model->SaveAvatar(Gender::Female, 3));
  EXPECT_TRUE(world.HasPlayerFile("female_avatar_slot_id_03.bin"));
  // Changing the avatar afterwards does not touch the slot.
  model->UpdateEquipStatus(Gender::Female, "dr", "dr_02");
  EXPECT_EQ(ValueOf(model->GetAvatar(Gender::Female, 3), "dr"), "dr_01");
  // An outfit of empty values still occupies its slot.
  Outfit nothing{{"ha", ""}};
  ASSERT_TRUE(model->SaveAvatar(Gender::Male, 9, &nothing));
  EXPECT_TRUE(world.HasPlayerFile("male_avatar_slot_id_09.bin"));
  EXPECT_EQ(model->GetAvailableSlots(Gender::Male).size(), 1u);
  // Out of range: refused, nothing written.
  EXPECT_FALSE(model->SaveAvatar(Gender::Female, 10));
  EXPECT_FALSE(model->SaveAvatar(Gender::Female, -1));
  // Reading a slot number outside 0 to 9 yields an empty outfit rather than an error.
  EXPECT_TRUE(model->GetAvatar(Gender::Female, 42).Empty());

  auto again = world.Restart();
  const Outfit& slot = again->GetAvatar(Gender::Female, 3);
  // The pair keys carry the suffix of mode 2, which was in force when the items were equipped. The
  // file holds the keys as they were, so the restarted model needs no registration to read them.
  EXPECT_EQ(slot.Keys(), (std::vector<std::string>{"sk", "ey_2", "dr", "sh_2"}));
  EXPECT_EQ(ValueOf(slot, "sk"), "sk_01");
  EXPECT_EQ(ValueOf(slot, "sh_2"), "");
  const auto available = again->GetAvailableSlots(Gender::Female);
  // This has to stop the test when it fails, because the next lines read element 0.
  ASSERT_EQ(available.size(), 1u);
  EXPECT_EQ(available[0].SlotId, 3);
  EXPECT_EQ(GenderName(available[0].gender), "female");
}

// Occupied slots are reported by ascending number, whatever order they were saved in, and saving a
// slot twice does not list it twice.
TEST_F(DressupTest, AvailableSlotsComeInSlotOrderAndSurviveARestart) {
  struct Case {
    std::vector<int> savedInOrder;
    std::vector<int> available;
  };
  const std::vector<Case> cases = {{{}, {}}, {{3}, {3}}, {{9, 0, 5}, {0, 5, 9}}, {{4, 4}, {4}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.savedInOrder));
    ModelTestWorld fresh;
    auto model = fresh.Start();
    for (int slot : c.savedInOrder) {
      // The dress name varies with the slot but stays within dr_01 to dr_03: slot 5 gives 5 % 3 +
      // 1 = 3, so dr_03, and slot 9 gives dr_01.
      Outfit outfit{{"dr", "dr_0" + std::to_string(slot % 3 + 1)}, {"sk", "sk_00"}};
      ASSERT_TRUE(model->SaveAvatar(Gender::Female, slot, &outfit));
    }
    auto again = fresh.Restart();
    // The same checks run on the model that did the saving and on the one that read the files, so
    // memory and disk must agree.
    for (auto* run : {model.get(), again.get()}) {
      std::vector<int> ids;
      for (const auto& slot : run->GetAvailableSlots(Gender::Female)) ids.push_back(slot.SlotId);
      EXPECT_EQ(ids, c.available);
      EXPECT_TRUE(run->GetAvailableSlots(Gender::Male).empty());  // the genders never share slots
      // GetAvatarSlots returns all ten slots, occupied or not, unlike GetAvailableSlots.
      EXPECT_EQ(run->GetAvatarSlots(Gender::Female).size(), 10u);
    }
    for (int slot : c.available) {
      EXPECT_TRUE(fresh.HasPlayerFile(DressupModel::GetSlotName(Gender::Female, slot)));
      EXPECT_FALSE(fresh.HasPlayerFile(DressupModel::GetSlotName(Gender::Male, slot)));
    }
  }
}

// An outfit must come back from its file with the same keys, order and values, whatever it
// contains.
TEST_F(DressupTest, SlotFilesReadBackEntryForEntry) {
  Outfit many;
  // Every third entry is empty: k0 is empty, k1 is dr_1, k2 is dr_2, k3 is empty again. That mixes
  // 14 empty values with 26 names.
  for (int i = 0; i < 40; ++i) many.Set("k" + std::to_string(i), i % 3 ? "dr_" + std::to_string(i) : "");
  struct Case {
    std::string name;
    Outfit outfit;
    // Occupied depends on whether the outfit has entries, not on whether their values are filled
    // in.
    bool occupied;
  };
  const std::vector<Case> cases = {
      {"nothing at all", Outfit{}, false},  // written, yet an empty slot after the restart too
      {"only empty values", Outfit{{"ha", ""}, {"sh_2", ""}}, true},
      {"pair sides in their order", Outfit{{"sh_1", "sh_02"}, {"sh_0", "sh_01"}, {"dr", "dr_01"}}, true},
      {"names beyond ASCII", Outfit{{"dr", "ドレス_01"}, {"ha", "หมวก"}}, true},
      {"forty entries", many, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ModelTestWorld fresh;
    {
      // This model goes out of scope before the restart, so the outfit can reach the second model
      // only through the file.
      auto model = fresh.Start();
      ASSERT_TRUE(model->SaveAvatar(Gender::Male, 7, &c.outfit));
    }
    EXPECT_TRUE(fresh.HasPlayerFile("male_avatar_slot_id_07.bin"));
    auto again = fresh.Restart();
    const Outfit& read = again->GetAvatar(Gender::Male, 7);
    // The key lists are compared in order, which is why one case stores sh_1 ahead of sh_0.
    EXPECT_EQ(read.Keys(), c.outfit.Keys());
    for (const auto& key : c.outfit.Keys()) EXPECT_EQ(ValueOf(read, key), ValueOf(c.outfit, key)) << key;
    EXPECT_EQ(again->GetAvailableSlots(Gender::Male).size(), c.occupied ? 1u : 0u);
  }
}

// A slot file that cannot be parsed must not stop the model: the slot counts as empty, and the
// unreadable content is preserved in a side copy.
TEST_F(DressupTest, DamagedSlotFileGivesAnEmptySlotAndIsKept) {
  world.WritePlayerFile("female_avatar_slot_id_05.bin", "this is not a dictionary");
  auto model = world.Start();
  EXPECT_TRUE(model->GetAvatar(Gender::Female, 5).Empty());
  EXPECT_EQ(world.SideCopiesOf("female_avatar_slot_id_05.bin"), std::vector<std::string>{"this is not a dictionary"});
  // Slot numbers are padded to two digits, so 0 becomes 00 and 9 becomes 09. Saved files are found
  // by these names, so changing the format would orphan them.
  EXPECT_EQ(DressupModel::GetSlotName(Gender::Male, 0), "male_avatar_slot_id_00.bin");
  EXPECT_EQ(DressupModel::GetSlotName(Gender::Female, 9), "female_avatar_slot_id_09.bin");
}

TEST_F(DressupTest, SpritesByIdListComeInNameOrder) {
  auto model = world.Start();
  // The result follows name order, not request order. The unknown name is dropped, and dr_01
  // appears once although it was asked for twice.
  EXPECT_EQ(Names(model->GetSpritesByIdList(Gender::Female, {"to_01", "ha_03", "dr_01", "nope", "dr_01"})),
            (std::vector<std::string>{"dr_01", "ha_03", "to_01"}));
  EXPECT_TRUE(model->GetSpritesByIdList(Gender::Male, {}).empty());
  // allSprites is the whole atlas in name order, whatever order the atlas had.
  EXPECT_EQ(Names(model->Dressup(Gender::Male).AllSprites()),
            (std::vector<std::string>{"bo_00", "dr_01", "in_00", "sk_00", "to_01", "to_02"}));
}

// The pairs cover where this order departs from plain byte order: case counts only as a tie-break,
// with lower case first, and obj_01_trim comes before obj_010 although the byte for 0 is smaller
// than the one for the underscore.
TEST(NameOrder, SortsAsPeopleReadNames) {
  const std::vector<std::pair<std::string, std::string>> before = {
      {"ha_01", "ha_02"}, {"ha_01", "ha_010"}, {"obj_01_trim", "obj_010"}, {"Bg_01", "bg_02"},
      {"bg_01", "Bg_01"},  {"dr_9", "dra"},     {"", "a"},                 {"txtB_01", "txtb_02"}};
  for (const auto& [a, b] : before) {
    EXPECT_TRUE(NameLess(a, b)) << a << " < " << b;
    // Checking the reverse direction as well rules out a comparison that says yes both ways;
    // sorting needs a strict order.
    EXPECT_FALSE(NameLess(b, a)) << b << " !< " << a;
  }
  // Equal names must not be less than each other, which a strict order also requires.
  EXPECT_FALSE(NameLess("ha_01", "ha_01"));
}

}  // namespace
}  // namespace game::testing
