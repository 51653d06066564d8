// The outfit rules without a screen: what an avatar shows after each change, and what the
// equip status is told, in order.

#include "game/dressup/OutfitRules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace game {
namespace {

using Change = OutfitRules::EquipChange;

// Feeds outfit changes to OutfitRules and checks two results: what Current() shows, and the notes
// that TakeEquipChanges() hands over for the equip status. The rules get their surroundings
// through two callbacks, one telling whether a name has a picture and one supplying the starting
// outfit, and both must be set before Setup() puts that outfit on. Notes pile up until they are
// taken, so tests drain them before the step they want to observe. A step holds the arguments of
// one ChangeOutfit call, where side is -1 for a single item, 0 or 1 for one side of a pair and 2
// for both.
struct Step {
  std::string category;
  std::string name;
  int side;
};

// The callbacks read the fixture's members at the time of each call, so a test can alter pictures
// after setup and the rules will see it.
class OutfitRulesTest : public ::testing::Test {
 protected:
  OutfitRulesTest() {
    rules.canShow = [this](const std::string& name) { return pictures.contains(name); };
    // The explicit return type matters: without it the lambda would return a copy of the outfit
    // instead of a reference to the member.
    rules.initialOutfit = [this]() -> const Outfit& { return starting; };
    rules.Setup();
    // Throws away the notes of the first dressing, so a test sees only those caused by its own
    // changes.
    rules.TakeEquipChanges();
  }
  std::string Single(const std::string& code) const { return rules.Current().singles.at(code); }
  // Only 0 and 1 are valid sides here. The cast would turn -1 into a huge index.
  std::string Side(const std::string& code, int side) const {
    return rules.Current().pairs.at(code)[static_cast<std::size_t>(side)];
  }

  // Any name left out of this set counts as having no picture; the tests use dr_99 and ha_99 that
  // way.
  std::set<std::string> pictures{"in_00", "in_01", "bo_00", "bo_01", "sk_00", "sk_01", "dr_01",
                                 "dr_02", "bh_01", "th_01", "ey_01", "ha_01"};
  Outfit starting{{"in", "in_00"}, {"bo", "bo_00"}, {"sk", "sk_00"}};
  // Declared after the data its callbacks use, so it is created later and destroyed earlier than
  // that data.
  OutfitRules rules;
};

TEST_F(OutfitRulesTest, SetupWearsTheStartingOutfitAndTakesItsDefaults) {
  // A second instance is needed because the fixture has already discarded the notes of its own
  // setup.
  OutfitRules fresh;
  fresh.canShow = rules.canShow;
  fresh.initialOutfit = rules.initialOutfit;
  fresh.Setup();
  EXPECT_EQ(fresh.DefaultInner(), "in_00");
  EXPECT_EQ(fresh.DefaultBottom(), "bo_00");
  EXPECT_EQ(fresh.Current().singles.at("in"), "in_00");
  // A code with nothing on it still has an entry, holding an empty string, so lookups with at()
  // work for unworn items.
  EXPECT_EQ(fresh.Current().singles.at("dr"), "");
  // The first note, with its flag set, stands for emptying the whole equip status; one note for
  // each starting item follows, in outfit order.
  EXPECT_EQ(fresh.TakeEquipChanges(), (std::vector<Change>{{true, "", ""},
                                                           {false, "in", "in_00"},
                                                           {false, "bo", "bo_00"},
                                                           {false, "sk", "sk_00"}}));
  EXPECT_TRUE(fresh.TakeEquipChanges().empty()) << "notes are handed out once";
}

TEST_F(OutfitRulesTest, ChangesFollowTheRules) {
  struct Case {
    const char* rule;
    std::vector<Step> steps;
    std::vector<std::pair<std::string, std::string>> singles;  // code, shown name
    std::vector<std::pair<std::string, std::string>> pairs;    // "code_side", shown name
  };
  // Steps run in sequence and only the end state is compared. In the bare avatar case dr_99 first
  // removes inner and bottom, then shows nothing itself, which leaves all three empty and brings
  // in_00 and bo_00 back. In the last case a pair item with side 5 or -1 and a single item with
  // side 0 are ignored, so the side has to suit the kind of item.
  const Case cases[] = {
      {"a dress takes the inner and the bottom off", {{"dr", "dr_01", -1}}, {{"dr", "dr_01"}, {"in", ""}, {"bo", ""}}, {}},
      {"an inner over a dress brings the default bottom back",
       {{"dr", "dr_01", -1}, {"in", "in_01", -1}},
       {{"dr", ""}, {"in", "in_01"}, {"bo", "bo_00"}},
       {}},
      {"a bottom over a dress brings the default inner back",
       {{"dr", "dr_01", -1}, {"bo", "bo_01", -1}},
       {{"dr", ""}, {"in", "in_00"}, {"bo", "bo_01"}},
       {}},
      {"taking the dress off brings both defaults back",
       {{"dr", "dr_01", -1}, {"dr", "", -1}},
       {{"dr", ""}, {"in", "in_00"}, {"bo", "bo_00"}},
       {}},
      {"taking the inner off puts the default one on", {{"in", "in_01", -1}, {"in", "", -1}}, {{"in", "in_00"}}, {}},
      {"another item is simply taken off", {{"ha", "ha_01", -1}, {"ha", "", -1}}, {{"ha", ""}}, {}},
      {"back hair takes tail hair off",
       {{"th", "th_01", 2}, {"bh", "bh_01", -1}},
       {{"bh", "bh_01"}},
       {{"th_0", ""}, {"th_1", ""}}},
      {"tail hair takes back hair off",
       {{"bh", "bh_01", -1}, {"th", "th_01", 2}},
       {{"bh", ""}},
       {{"th_0", "th_01"}, {"th_1", "th_01"}}},
      {"a pair item on one side only", {{"ey", "ey_01", 1}}, {}, {{"ey_0", ""}, {"ey_1", "ey_01"}}},
      {"an item without a picture shows nothing", {{"ha", "ha_99", -1}}, {{"ha", ""}}, {}},
      {"a bare avatar goes back to the starting outfit",
       {{"dr", "dr_99", -1}},
       {{"dr", ""}, {"in", "in_00"}, {"bo", "bo_00"}},
       {}},
      {"unknown codes and sides change nothing",
       {{"zz", "zz_01", -1}, {"ey", "ey_01", 5}, {"ey", "ey_01", -1}, {"in", "in_01", 0}},
       {{"in", "in_00"}, {"bo", "bo_00"}},
       {{"ey_0", ""}, {"ey_1", ""}}},
  };
  for (const Case& c : cases) {
    // New rules for each case, since an outfit left over from the previous one would change what
    // the steps do.
    OutfitRules fresh;
    fresh.canShow = rules.canShow;
    fresh.initialOutfit = rules.initialOutfit;
    fresh.Setup();
    for (const Step& step : c.steps) fresh.ChangeOutfit(step.category, step.name, step.side);
    for (const auto& [code, name] : c.singles) EXPECT_EQ(fresh.Current().singles.at(code), name) << c.rule << ": " << code;
    for (const auto& [key, name] : c.pairs) {
      // The key is cut by position: ey_1 gives code ey and side 1. This works only for two-letter
      // codes and one-digit sides.
      const std::string code = key.substr(0, 2);
      const int side = key[3] - '0';
      EXPECT_EQ(fresh.Current().pairs.at(code)[static_cast<std::size_t>(side)], name) << c.rule << ": " << key;
    }
  }
}

// When the fallback has no pictures either, the avatar is left without clothes and the change
// simply ends.
TEST_F(OutfitRulesTest, ABareAvatarThatCannotWearTheStartingOutfitStaysBare) {
  // in_00 and bo_00 are already worn here. Removing their pictures shows only at the next change,
  // when the rules ask again.
  pictures.erase("in_00");
  pictures.erase("bo_00");
  rules.ChangeOutfit("dr", "dr_99", -1);
  EXPECT_EQ(Single("dr"), "");
  EXPECT_EQ(Single("in"), "");
  EXPECT_EQ(Single("sk"), "sk_00") << "the skin stays through every change";
}

TEST_F(OutfitRulesTest, WholeOutfitsSkipWhatTheyCannotShow) {
  // Only four of the seven entries take effect. ey_7 has no such side, ey_0_1 has one part too
  // many and zz is an unknown code, so those three leave neither an image nor a note.
  const Outfit outfit{{"dr", "dr_02"}, {"ey_1", "ey_01"}, {"th_x", "th_01"}, {"ey_7", "ey_01"},
                      {"ey_0_1", "ey_01"}, {"zz_0", "zz_01"}, {"ha", ""}};
  rules.ChangeOverallOutfit(outfit, true);
  EXPECT_EQ(Single("dr"), "dr_02");
  EXPECT_EQ(Single("in"), "");
  // The outfit names no skin, and the worn one is kept instead of being emptied with the rest.
  EXPECT_EQ(Single("sk"), "sk_00");
  EXPECT_EQ(Side("ey", 0), "");
  EXPECT_EQ(Side("ey", 1), "ey_01");
  EXPECT_EQ(Side("th", 0), "th_01") << "a side that is not a number is the left one";
  // Each entry is noted as it stands: a pair under its own side, an empty one too.
  EXPECT_EQ(rules.TakeEquipChanges(), (std::vector<Change>{{true, "", ""},
                                                          {false, "dr", "dr_02"},
                                                          {false, "ey", "ey_01", 1},
                                                          {false, "th", "th_01", 0},
                                                          {false, "ha", ""}}));
}

// A change notes what it takes off before what it puts on, and writes one note for each image
// touched, so a pair changed on both sides gives two equal notes.
TEST_F(OutfitRulesTest, NotesFollowEveryImageInOrder) {
  struct Case {
    const char* what;
    Step step;
    std::vector<Change> notes;
  };
  const Case cases[] = {
      {"a dress", {"dr", "dr_01", -1}, {{false, "in", ""}, {false, "bo", ""}, {false, "dr", "dr_01"}}},
      {"both sides of a pair, one note per image", {"ey", "ey_01", 2}, {{false, "ey", "ey_01"}, {false, "ey", "ey_01"}}},
      {"back hair", {"bh", "bh_01", -1}, {{false, "th", ""}, {false, "th", ""}, {false, "bh", "bh_01"}}},
      {"an unknown code", {"zz", "zz_01", -1}, {}},
  };
  for (const Case& c : cases) {
    rules.ChangeOutfit(c.step.category, c.step.name, c.step.side);
    EXPECT_EQ(rules.TakeEquipChanges(), c.notes) << c.what;
    // Setting up again restores the starting outfit for the next case, and the line after it drops
    // the notes this causes.
    rules.Setup();
    rules.TakeEquipChanges();
  }
  // A whole outfit without its equip notes still tells of the emptying and of pair sides.
  rules.ChangeOverallOutfit(Outfit{{"dr", "dr_01"}, {"ey_0", "ey_01"}}, false);
  // The dress goes on without a note, while the pair entry is noted with its side even though
  // equip notes were turned off.
  EXPECT_EQ(rules.TakeEquipChanges(), (std::vector<Change>{{true, "", ""}, {false, "ey", "ey_01", 0}}));
}

TEST(OutfitRulesSideTest, SidesOfOutfitKeys) {
  // Numbers from 0 to 2 are taken as they are and other numbers give -1, meaning no such side.
  // Text that is no number, the empty string included, falls back to 0.
  const std::pair<const char*, int> cases[] = {{"0", 0}, {"1", 1}, {"2", 2}, {"3", -1}, {"-1", -1}, {"x", 0}, {"", 0}};
  for (const auto& [text, side] : cases) EXPECT_EQ(OutfitRules::SideOf(text), side) << text;
}

}  // namespace
}  // namespace game
