// The avatar's outfit rules: defaults for the inner and bottom, dress against inner and
// bottom, back hair against tail hair, side modes, whole outfits and the final check.

#include <gtest/gtest.h>

#include "DressupScreenFixture.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/dressup/AvatarController.h"
#include "game/dressup/AvatarTemplate.h"

namespace game::testing {
namespace {

// Gives a test one female avatar in the starting outfit. Tests change it through the controller,
// then compare two views of the result: Shown for the images and Equip for the outfit recorded in
// the model. The two can differ, so most rules are checked on both.
class AvatarTest : public DressupScreenTest {
 protected:
  // Builds an avatar without calling BasicSetup, so a test can choose the gender itself. The
  // result is null when the template cannot be instantiated, hence the ASSERT_NE before it is
  // used.
  AvatarController* MakeAvatar() {
    AvatarTemplate::Register();
    engine::GameObject* object = engine::Templates::Instantiate(AvatarTemplate::kPath, canvas);
    return object != nullptr ? object->GetComponent<AvatarController>() : nullptr;
  }
  void SetUp() override {
    avatar = MakeAvatar();
    ASSERT_NE(avatar, nullptr);
    avatar->BasicSetup(Gender::Female);
  }
  // Shown: the sprite name on a category's image (side 0/1 for pairs), "" for none.
  std::string Shown(const std::string& code, int side = -1) const {
    engine::Image* image = avatar->ImageOf(code, side);
    if (image == nullptr || image->GetSprite() == nullptr) return "";
    // A sprite left on an inactive object reads as "<hidden>", so it is not mistaken for an image
    // without a sprite, which reads as "".
    return image->GetGameObject().IsActiveSelf() ? image->GetSprite()->name : "<hidden>";
  }
  // Two kinds of nothing come back: "" when the key is recorded with no item, as after a dress
  // took the inner off, and "<absent>" when the outfit has no such key.
  std::string Equip(const std::string& key) { return ValueOf(Model().CurrentEquipItems(Gender::Female), key); }

  AvatarController* avatar = nullptr;
};

TEST_F(AvatarTest, TemplateHasEveryImageInItsMaps) {
  EXPECT_EQ(avatar->singleParts().size(), 15u);
  EXPECT_EQ(avatar->pairsParts().size(), 14u);
  // One child for a single category and two for a pair: 15 + 14 * 2 = 43.
  EXPECT_EQ(avatar->GetGameObject().ChildCount(), 43);
  for (const auto& [code, image] : avatar->singleParts()) EXPECT_NE(image.Get(), nullptr) << code;
  for (const auto& [code, images] : avatar->pairsParts()) {
    EXPECT_NE(images[0].Get(), nullptr) << code;
    EXPECT_NE(images[1].Get(), nullptr) << code;
    EXPECT_NE(images[0].Get(), images[1].Get()) << code;
    EXPECT_LT(images[1]->GetTransform().LocalScale().x, 0) << code << ": the right image is the mirror";
  }
}

TEST_F(AvatarTest, StartingAvatarWearsOnlyInnerBottomAndSkin) {
  EXPECT_EQ(Shown("in"), "in_00");
  EXPECT_EQ(Shown("bo"), "bo_00");
  EXPECT_EQ(Shown("sk"), "sk_00");
  EXPECT_EQ(Shown("dr"), "");
  EXPECT_EQ(Shown("ey", 0), "");
  const Outfit& equip = Model().CurrentEquipItems(Gender::Female);
  // Comparing the whole outfit also proves that categories with nothing on have no entry at all,
  // not an empty one.
  EXPECT_EQ(equip, (Outfit{{"in", "in_00"}, {"bo", "bo_00"}, {"sk", "sk_00"}}));
  EXPECT_EQ(avatar->DefaultInner(), "in_00");
  EXPECT_EQ(avatar->DefaultBottom(), "bo_00");
}

TEST_F(AvatarTest, DressAgainstInnerAndBottom) {
  avatar->ChangeOutfit("dr", "dr_01", -1);
  EXPECT_EQ(Shown("dr"), "dr_01");
  EXPECT_EQ(Shown("in"), "");
  EXPECT_EQ(Shown("bo"), "");
  EXPECT_EQ(Equip("in"), "");
  EXPECT_EQ(Equip("bo"), "");
  EXPECT_EQ(Equip("dr"), "dr_01");

  // Choosing an inner while the dress is worn: the dress goes, the default bottom returns.
  avatar->ChangeOutfit("in", "in_01", -1);
  EXPECT_EQ(Shown("dr"), "");
  EXPECT_EQ(Shown("in"), "in_01");
  EXPECT_EQ(Shown("bo"), "bo_00");

  // Taking the dress off (the marked item tapped again) brings both defaults back.
  avatar->ChangeOutfit("dr", "dr_02", -1);
  // An empty item name means take off; it is how a second tap on the worn item reaches the avatar.
  avatar->ChangeOutfit("dr", "", -1);
  EXPECT_EQ(Shown("dr"), "");
  EXPECT_EQ(Shown("in"), "in_00");
  EXPECT_EQ(Shown("bo"), "bo_00");
  EXPECT_EQ(Equip("dr"), "");
}

TEST_F(AvatarTest, InnerAndBottomFallBackToDefaults) {
  struct Case {
    const char* code;
    const char* item;
    const char* fallback;
  };
  for (const Case& c : {Case{"in", "in_01", "in_00"}, Case{"bo", "bo_01", "bo_00"}}) {
    avatar->ChangeOutfit(c.code, c.item, -1);
    EXPECT_EQ(Shown(c.code), c.item);
    avatar->ChangeOutfit(c.code, "", -1);
    EXPECT_EQ(Shown(c.code), c.fallback) << c.code << " is never left empty";
    EXPECT_EQ(Equip(c.code), c.fallback);
  }
}

TEST_F(AvatarTest, BackHairAndTailHairExcludeEachOther) {
  avatar->ChangeOutfit("th", "th_01", 2);
  EXPECT_EQ(Shown("th", 0), "th_01");
  EXPECT_EQ(Shown("th", 1), "th_01");
  avatar->ChangeOutfit("bh", "bh_01", -1);
  EXPECT_EQ(Shown("bh"), "bh_01");
  EXPECT_EQ(Shown("th", 0), "");
  EXPECT_EQ(Shown("th", 1), "");
  // Tail hair removes the back hair, whether put on or taken off.
  avatar->ChangeOutfit("th", "", 2);
  // The tail hair was already off here, so the call changes nothing on its own images and still
  // clears bh_01.
  EXPECT_EQ(Shown("bh"), "");
  EXPECT_EQ(Equip("bh"), "");
}

TEST_F(AvatarTest, SideModesChangeOneOrBothImages) {
  struct Case {
    int mode;
    const char* left;
    const char* right;
    const char* key;
  };
  for (const Case& c : {Case{0, "ey_01", "", "ey_0"}, Case{1, "", "ey_01", "ey_1"}, Case{2, "ey_01", "ey_01", "ey_2"}}) {
    // Puts the starting outfit back between cases. Without it the left eye of case 0 would still
    // be on in case 1, which expects "" there.
    avatar->BasicSetup(Gender::Female);
    Model().UpdateCurrentPairMode(Gender::Female, "ey", c.mode);
    avatar->ChangeOutfit("ey", "ey_01", c.mode);
    EXPECT_EQ(Shown("ey", 0), c.left) << c.mode;
    EXPECT_EQ(Shown("ey", 1), c.right) << c.mode;
    EXPECT_EQ(Equip(c.key), "ey_01") << c.mode;
  }
}

TEST_F(AvatarTest, WholeOutfitsInOrder) {
  // A later entry for the same image wins.
  avatar->ChangeOverallOutfit(Outfit{{"in", "in_01"}, {"ey_2", "ey_01"}, {"ey_0", "ey_02"}}, true);
  // ey_2 first puts ey_01 on both eyes, then ey_0 replaces the left one, so the order of the
  // entries decides the result.
  EXPECT_EQ(Shown("ey", 0), "ey_02");
  EXPECT_EQ(Shown("ey", 1), "ey_01");
  EXPECT_EQ(Shown("bo"), "") << "no outfit rule applies to a whole outfit";
  EXPECT_EQ(Shown("sk"), "sk_00") << "an outfit without a skin keeps the skin";

  // An empty outfit is the starting outfit.
  avatar->ChangeOverallOutfit(Outfit{}, true);
  EXPECT_EQ(Shown("in"), "in_00");
  EXPECT_EQ(Shown("ey", 0), "");
}

TEST_F(AvatarTest, ALoadedOutfitIsRecordedEntryForEntryWhateverTheSideMode) {
  // Saved from the screen: both eyes ey_01, then the left one ey_02; a dress took the
  // inner and the bottom off.
  const Outfit saved{{"in", ""}, {"bo", ""}, {"dr", "dr_01"}, {"sk", "sk_00"}, {"ey_2", "ey_01"}, {"ey_0", "ey_02"}};
  // Each entry must keep its own key. If the side mode chose the key instead, mode 0 would record
  // ey_2 as ey_0 and the result would no longer equal the saved outfit.
  for (int mode : {0, 1, 2}) {
    SCOPED_TRACE("side mode " + std::to_string(mode));
    Model().UpdateCurrentPairMode(Gender::Female, "ey", mode);
    avatar->ChangeOverallOutfit(saved, true);
    EXPECT_EQ(Model().CurrentEquipItems(Gender::Female), saved) << "saving it again gives the same slot";
    EXPECT_EQ(Shown("ey", 0), "ey_02");
    EXPECT_EQ(Shown("ey", 1), "ey_01");
    EXPECT_EQ(Model().GetCurrentPairMode(Gender::Female, "ey"), mode) << "the side buttons keep their mode";
  }
  // A tap records under the side mode, as before.
  Model().UpdateCurrentPairMode(Gender::Female, "ey", 1);
  avatar->ChangeOutfit("ey", "ey_00", 1);
  EXPECT_EQ(Equip("ey_1"), "ey_00");
}

TEST_F(AvatarTest, OutfitsWithoutDressOrInnerEndInTheStartingOutfit) {
  avatar->ChangeOverallOutfit(Outfit{{"ha", "ha_01"}, {"bo", "bo_01"}}, true);
  // With neither a dress nor an inner in the outfit, the final check replaces all of it: the hat
  // is lost and bo_01 becomes bo_00, though both were valid items.
  EXPECT_EQ(Shown("ha"), "");
  EXPECT_EQ(Shown("in"), "in_00");
  EXPECT_EQ(Shown("bo"), "bo_00");
  // A dress the atlas lacks leaves the avatar bare, so it is reset too.
  avatar->ChangeOutfit("dr", "dr_99", -1);
  EXPECT_EQ(Shown("in"), "in_00");
  // The reset writes the starting outfit anew, so no dr key is left. An ordinary take-off would
  // have left the key with an empty value.
  EXPECT_EQ(Equip("dr"), "<absent>");
}

TEST_F(AvatarTest, OddOutfitEntriesAreSkipped) {
  struct Case {
    const char* key;
    int expectLeft;  // 1: the item lands on the left eye
  };
  // A suffix that is not a number falls to the left side, as in "ey_x". Numbers outside 0 to 2, a
  // second underscore, an unknown or empty code and a pair code without a side are skipped.
  const Case cases[] = {{"ey_x", 1}, {"ey_3", 0}, {"ey_-1", 0}, {"ey_1_0", 0}, {"zz_0", 0}, {"ey", 0}, {"zz", 0},
                        {"_0", 0}};
  for (const Case& c : cases) {
    // The inner keeps the final check from resetting the avatar. Without it a skipped entry would
    // end in the starting outfit, and in_01 could not show that the rest of the outfit was still
    // applied.
    avatar->ChangeOverallOutfit(Outfit{{"in", "in_01"}, {c.key, "ey_01"}}, true);
    EXPECT_EQ(Shown("ey", 0), c.expectLeft ? "ey_01" : "") << c.key;
    EXPECT_EQ(Shown("ey", 1), "") << c.key;
    EXPECT_EQ(Shown("in"), "in_01") << c.key;
  }
  // Unknown categories and sides from callers change nothing.
  avatar->ChangeOutfit("zz", "ey_01", -1);
  avatar->ChangeOutfit("ey", "ey_01", 7);
  // A single category takes side -1; asking for side 1 of the inner must leave in_01 in place.
  avatar->ChangeOutfit("in", "ey_01", 1);
  EXPECT_EQ(Shown("in"), "in_01");
}

TEST_F(AvatarTest, FinalCheckResetsOnceWhenTheStartingOutfitCannotBeShown) {
  // An atlas without the default inner: the reset cannot dress the avatar, and must stop.
  world.SetAtlas("Dressup/MaleDressupAtlas", {"bo_00", "sk_00", "dr_01"});
  // Drops the shared model, so the male avatar starts without state left by the one made in SetUp.
  MainGameModel::DestroyInstance();
  avatar = MakeAvatar();
  ASSERT_NE(avatar, nullptr);
  avatar->BasicSetup(Gender::Male);
  EXPECT_EQ(Shown("in"), "");
  EXPECT_EQ(Shown("bo"), "bo_00");
  avatar->ChangeOutfit("dr", "dr_01", -1);
  // Taking the dress off calls for the default inner, which this atlas lacks, so the avatar is
  // still bare after the reset. That the call returns at all shows that the check does not start
  // another reset.
  avatar->ChangeOutfit("dr", "", -1);
  EXPECT_EQ(Shown("dr"), "");
  EXPECT_EQ(Shown("sk"), "sk_00");
}

TEST_F(AvatarTest, EveryNewAvatarSetsThePairModesBackToBoth) {
  Model().UpdateCurrentPairMode(Gender::Female, "ey", 0);
  Model().UpdateCurrentPairMode(Gender::Male, "sh", 1);
  // Making the avatar is enough: BasicSetup is not called here, and the modes of both genders
  // still go back to 2.
  ASSERT_NE(MakeAvatar(), nullptr);
  EXPECT_EQ(Model().GetCurrentPairMode(Gender::Female, "ey"), 2);
  EXPECT_EQ(Model().GetCurrentPairMode(Gender::Male, "sh"), 2);
}

TEST_F(AvatarTest, AViewShowsAnOutfitAndLeavesTheEquipStatusAndPairModesAlone) {
  Model().UpdateCurrentPairMode(Gender::Female, "ey", 0);
  // Kept as a copy, so that a change the view made to the model would show up as a difference
  // below.
  const Outfit before = Model().CurrentEquipItems(Gender::Female);
  engine::GameObject* object = engine::Templates::Instantiate(AvatarTemplate::kViewPath, canvas);
  ASSERT_NE(object, nullptr);
  AvatarController* view = object->GetComponent<AvatarController>();
  view->ChangeOverallOutfit(Outfit{{"dr", "dr_02"}, {"ey_1", "ey_01"}}, true);
  view->ChangeOutfit("ha", "ha_01", -1);
  EXPECT_EQ(view->ImageOf("dr")->GetSprite()->name, "dr_02");
  EXPECT_EQ(view->ImageOf("ey", 1)->GetSprite()->name, "ey_01");
  EXPECT_EQ(view->ImageOf("ha")->GetSprite()->name, "ha_01");
  EXPECT_EQ(Model().CurrentEquipItems(Gender::Female), before);
  EXPECT_EQ(Model().GetCurrentPairMode(Gender::Female, "ey"), 0);
  EXPECT_EQ(Shown("dr"), "") << "the dress-up avatar shows what it showed";
}

TEST_F(AvatarTest, TakeOffAllKeepsTheSkin) {
  avatar->ChangeSinglePart("sk", "sk_01");
  avatar->ChangeOutfit("ha", "ha_01", -1);
  avatar->TakeOffAll();
  EXPECT_EQ(Shown("sk"), "sk_01");
  EXPECT_EQ(Shown("ha"), "");
  // The fallback to in_00 does not apply here: TakeOffAll leaves the inner empty, unlike
  // ChangeOutfit with an empty item.
  EXPECT_EQ(Shown("in"), "");
}

}  // namespace
}  // namespace game::testing
