// The tools around an outfit: the undo history, random outfits, the avatar's picture of a
// stored outfit and its export as a transparent image.

#include <algorithm>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "DressupScreenFixture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/core/Random.h"
#include "game/dressup/AvatarExport.h"
#include "game/dressup/AvatarPicture.h"
#include "game/dressup/AvatarTemplate.h"
#include "game/dressup/OutfitHistory.h"
#include "game/dressup/OutfitRandomiser.h"

namespace game::testing {
namespace {

// Sets the entries in list order, which matters because two outfits with the same entries in
// another order are not equal. The eye mode is a parameter so that two looks can differ in it
// alone.
Look LookOf(std::initializer_list<std::pair<const std::string, std::string>> entries, int eyeMode = 2) {
  Look look;
  for (const auto& [key, value] : entries) look.outfit.Set(key, value);
  look.sideModes = {{"ey", eyeMode}};
  return look;
}

TEST(OutfitHistoryTest, UndoAndRedoWalkTheLooksAndANewChangeDropsWhatWasUndone) {
  OutfitHistory history;
  // Before Reset there is no look to return to, so Undo gives null instead of a look.
  EXPECT_EQ(history.Undo(), nullptr);
  const Look start = LookOf({{"in", "in_00"}}), dress = LookOf({{"dr", "dr_01"}}), eyes = LookOf({{"dr", "dr_01"}}, 0);
  history.Reset(start);
  EXPECT_FALSE(history.Record(start)) << "no change, no step";
  EXPECT_TRUE(history.Record(dress));
  EXPECT_TRUE(history.Record(eyes)) << "a side mode alone is a change";
  EXPECT_FALSE(history.CanRedo());
  // The history now holds start, dress, eyes, with eyes current. Two undos reach start, and the
  // third gives null but leaves start current, which is why the Redo after it returns dress.
  ASSERT_NE(history.Undo(), nullptr);
  EXPECT_EQ(*history.Current(), dress);
  EXPECT_EQ(*history.Undo(), start);
  EXPECT_EQ(history.Undo(), nullptr);
  EXPECT_EQ(*history.Redo(), dress);
  const Look other = LookOf({{"to", "to_01"}});
  // Recorded while dress is current and eyes still lies ahead: eyes is cut off and other takes its
  // place, so one Undo from other lands on dress.
  EXPECT_TRUE(history.Record(other));
  EXPECT_FALSE(history.CanRedo()) << "the undone look is gone";
  EXPECT_EQ(*history.Undo(), dress);

  const Look reordered = LookOf({{"ey_0", "ey_02"}, {"ey_2", "ey_01"}});
  // The same two entries in opposite order. An outfit applies its entries in turn, so comparing
  // them as a set would lose a real change.
  const Look ordered = LookOf({{"ey_2", "ey_01"}, {"ey_0", "ey_02"}});
  EXPECT_FALSE(reordered == ordered) << "the order decides which side wins";

  // Each look gets its own number as the item, so no look equals the one before it and every
  // Record is a real step. Twenty more than the limit makes the history drop its oldest looks.
  for (std::size_t i = 0; i < OutfitHistory::kMaxLooks + 20; ++i) history.Record(LookOf({{"ha", std::to_string(i)}}));
  int undos = 0;
  while (history.Undo() != nullptr) ++undos;
  // One of the kept looks is the current one, so only kMaxLooks - 1 remain to step back to.
  EXPECT_EQ(undos, static_cast<int>(OutfitHistory::kMaxLooks) - 1);
}

// One head of hair: every layer in the front hair's colour whenever one in it is owned.
TEST(OutfitRandomiserTest, HairLayersFollowTheFrontHairsColourWhenOneInItIsOwned) {
  // The gaps in this stock are what the test needs: dark is missing only from "mh", pink has back
  // hair but no "th" or "ph", and blue has no front, so it can never set the colour.
  const std::map<std::string, std::vector<std::string>> owned = {
      {"fh", {"fh_dark", "fh_pink"}}, {"bh", {"bh_dark", "bh_pink", "bh_blue"}}, {"th", {"th_dark", "th_blue"}},
      {"mh", {"mh_pink", "mh_blue"}}, {"ph", {"ph_dark", "ph_blue"}}};
  auto ownedOf = [&owned](const std::string& code) {
    auto found = owned.find(code);
    return found != owned.end() ? found->second : std::vector<std::string>{};
  };
  // An item name is a two-letter code, an underscore and the colour, so "fh_pink" gives "pink"
  // from position 3.
  auto colourOf = [](const std::string& item) { return item.substr(3); };
  const Outfit starting{{"in", "in_00"}, {"bo", "bo_00"}, {"sk", "sk_00"}};
  int pinkTails = 0;
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    Random random(seed);
    const Outfit outfit = OutfitRandomiser::Draw(ownedOf, starting, random, colourOf);
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::string* front = outfit.Find("fh");
    ASSERT_NE(front, nullptr);
    const std::string colour = front->substr(3);
    // Back hair has a plain key, while the other layers are worn under "_2", on both sides. The
    // first two letters of either form are the code to look up.
    for (const char* key : {"bh", "th_2", "mh_2", "ph_2"}) {
      const std::string* layer = outfit.Find(key);
      // A layer may be left out of a draw; only the layers that are worn must match.
      if (layer == nullptr) continue;
      const std::vector<std::string> items = ownedOf(std::string(key).substr(0, 2));
      const bool ownedInColour = std::any_of(items.begin(), items.end(), [&](const std::string& i) { return colourOf(i) == colour; });
      // With a dark front, "mh" is owned in pink and blue only, so either passes. "bh" has dark,
      // so there nothing but "bh_dark" will do.
      if (ownedInColour) {
        EXPECT_EQ(layer->substr(3), colour) << key;
      }
      pinkTails += std::string(key) == "th_2" && colour == "pink" ? 1 : 0;
    }
  }
  EXPECT_EQ(pinkTails, 0) << "a pink front, whose colour has back hair but no tails, wears the back hair";

  // A front whose colour has no back or tail hair at all is passed over for one that has.
  const std::map<std::string, std::vector<std::string>> fewer = {
      {"fh", {"fh_gold", "fh_dark"}}, {"bh", {"bh_dark"}}, {"th", {"th_dark"}}};
  // Gold is owned as a front only, while dark has back and tail hair too, so every seed must end
  // on "fh_dark".
  auto fewerOf = [&fewer](const std::string& code) {
    auto found = fewer.find(code);
    return found != fewer.end() ? found->second : std::vector<std::string>{};
  };
  for (std::uint32_t seed = 1; seed <= 50; ++seed) {
    Random random(seed);
    const Outfit outfit = OutfitRandomiser::Draw(fewerOf, starting, random, colourOf);
    ASSERT_NE(outfit.Find("fh"), nullptr);
    EXPECT_EQ(*outfit.Find("fh"), "fh_dark") << "seed " << seed;
  }
}

// Runs many seeds because each draw shows only one of the possible combinations; the rules are
// checked on every outfit and the spread of choices is checked at the end.
TEST(OutfitRandomiserTest, EveryDrawObeysTheOutfitRulesAndWearsOnlyOwnedItems) {
  const std::map<std::string, std::vector<std::string>> owned = {
      {"sk", {"sk_01"}}, {"fh", {"fh_01", "fh_02"}}, {"bh", {"bh_01"}}, {"th", {"th_01"}}, {"ey", {"ey_01", "ey_02"}},
      {"eb", {"eb_01"}}, {"mo", {"mo_01"}}, {"dr", {"dr_01", "dr_02"}}, {"in", {"in_01"}}, {"bo", {"bo_01"}},
      {"to", {"to_01"}}, {"so", {"so_01"}}, {"sh", {"sh_01"}}, {"ha", {"ha_01"}}, {"wi", {"wi_01"}}, {"ea", {"ea_01"}}};
  const Outfit starting{{"in", "in_00"}, {"bo", "bo_00"}, {"sk", "sk_00"}};
  auto ownedOf = [&owned](const std::string& code) {
    auto found = owned.find(code);
    return found != owned.end() ? found->second : std::vector<std::string>{};
  };
  // The starting items count as wearable although the owned lists lack them, because a draw may
  // keep them.
  std::set<std::string> allowed = {"in_00", "bo_00", "sk_00"};
  for (const auto& [code, items] : owned) allowed.insert(items.begin(), items.end());
  int dresses = 0, tails = 0;
  for (std::uint32_t seed = 1; seed <= 400; ++seed) {
    Random random(seed);
    const Outfit outfit = OutfitRandomiser::Draw(ownedOf, starting, random);
    SCOPED_TRACE("seed " + std::to_string(seed));
    const bool dress = outfit.Find("dr") != nullptr;
    // Unequal booleans mean exactly one holds: a dress together with a full inner and bottom
    // fails, and so does an outfit with neither.
    EXPECT_NE(dress, outfit.Find("in") != nullptr && outfit.Find("bo") != nullptr) << "a dress, or an inner and a bottom";
    if (dress) {
      // The check above would let a dress with only an inner pass, since inner and bottom are
      // tested there as a pair. Here each is ruled out alone, and the top as well.
      EXPECT_TRUE(outfit.Find("in") == nullptr && outfit.Find("bo") == nullptr && outfit.Find("to") == nullptr);
    }
    EXPECT_FALSE(outfit.Find("bh") != nullptr && outfit.Find("th_2") != nullptr) << "back hair or tail hair";
    EXPECT_NE(outfit.Find("sk"), nullptr);
    for (const auto& [key, item] : outfit) {
      EXPECT_TRUE(allowed.count(item)) << key << " " << item;
      // Key and item share the two-letter code, so an item can never sit under another category's
      // key.
      EXPECT_EQ(item.substr(0, 2), key.substr(0, 2));
      if (key.size() > 2) {
        EXPECT_EQ(key.substr(2), "_2") << "pairs on both sides";
      }
    }
    dresses += dress ? 1 : 0;
    tails += outfit.Find("th_2") != nullptr ? 1 : 0;
    // A fresh generator is needed, because the first one has already moved on from its seed.
    Random again(seed);
    EXPECT_EQ(OutfitRandomiser::Draw(ownedOf, starting, again), outfit) << "a seed gives the same outfit";
  }
  // Wide bounds out of 400 draws: they catch a choice that is almost never or almost always made,
  // without fixing the exact odds.
  EXPECT_GT(dresses, 50);
  EXPECT_LT(dresses, 350);
  EXPECT_GT(tails, 50);

  Random random(7);
  const Outfit bare = OutfitRandomiser::Draw([](const std::string&) { return std::vector<std::string>{}; }, starting, random);
  // Equal size together with every starting entry found again, item for item, means nothing was
  // added, lost or replaced.
  EXPECT_EQ(bare.Size(), starting.Size()) << "owning nothing leaves the starting outfit";
  for (const auto& [key, item] : starting) EXPECT_EQ(*bare.Find(key), item);
}

class AvatarPictureTest : public DressupScreenTest {};

TEST_F(AvatarPictureTest, WornItemsFollowTheOutfitsOrderAndSides) {
  // WornItems returns one item per layer, in the order of AvatarTemplate::Stack(), so a layer's
  // position in the stack is its index in the result. The text for an unknown layer keeps a
  // misspelt name from looking like an empty layer.
  auto itemOn = [](const std::vector<std::string>& worn, const std::string& layer) {
    const auto& stack = AvatarTemplate::Stack();
    for (std::size_t i = 0; i < stack.size(); ++i)
      if (stack[i].name == layer) return worn[i];
    return std::string("no such layer");
  };
  // "ey_2" first puts ey_01 on both eyes, then "ey_0" replaces the left one with ey_02. The code
  // "xx" belongs to no layer checked here and must not disturb the others.
  const auto worn = AvatarPicture::WornItems(Outfit{{"dr", "dr_01"}, {"ey_2", "ey_01"}, {"ey_0", "ey_02"}, {"xx_1", "x"}});
  EXPECT_EQ(itemOn(worn, "dress"), "dr_01");
  EXPECT_EQ(itemOn(worn, "leftEye"), "ey_02") << "the later entry wins";
  EXPECT_EQ(itemOn(worn, "rightEye"), "ey_01");
  EXPECT_EQ(itemOn(worn, "skin"), "sk_00") << "no skin entry: the starting skin";
  const auto bare = AvatarPicture::WornItems(Outfit{{"ha", "ha_01"}});
  EXPECT_EQ(itemOn(bare, "inner"), "in_00") << "no dress and no inner: the starting outfit";
  // An empty name marks a layer with nothing on it; the "ha" entry does not fill this one.
  EXPECT_EQ(itemOn(bare, "hat"), "");
}

// A sprite over the whole avatar canvas (600 x 1200 at 1x) whose picture is an opaque
// block of `size` at `at`.
SpritePtr BlockSprite(const std::string& name, engine::Vector2Int at, engine::Vector2Int size) {
  engine::PixelImage page;
  page.width = size.x;
  page.height = size.y;
  page.rgba.assign(static_cast<std::size_t>(size.x * size.y * 4), 200);
  // Every fourth byte, starting at index 3, is a pixel's alpha, so the block is fully opaque
  // whatever its colour.
  for (std::size_t i = 3; i < page.rgba.size(); i += 4) page.rgba[i] = 255;
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  sprite->texture = std::make_shared<engine::Texture>(std::move(page));
  sprite->frame = {0, 0, size.x, size.y};
  // The sprite claims the full canvas while its texture holds only the block; the trim offset and
  // size say where the block sits, so the drawing code has to honour them.
  sprite->size = AvatarTemplate::kCanvasSize;
  sprite->trimOffset = {static_cast<float>(at.x), static_cast<float>(at.y)};
  sprite->trimSize = {static_cast<float>(size.x), static_cast<float>(size.y)};
  return sprite;
}

TEST_F(AvatarPictureTest, ExportIsTheWholeCanvasTransparentOutsideTheAvatarWithRightSidesTurnedOver) {
  // The skin covers columns 200 to 399 and rows 100 to 1099. The inner lies wholly within it, and
  // the eye at columns 100 to 119 lies wholly outside, so its pixels can be counted separately.
  const std::map<std::string, SpritePtr> sprites = {{"sk_01", BlockSprite("sk_01", {200, 100}, {200, 1000})},
                                                    {"in_01", BlockSprite("in_01", {250, 400}, {100, 100})},
                                                    {"ey_01", BlockSprite("ey_01", {100, 200}, {20, 20})}};
  const engine::PixelImage image =
      AvatarExport::Compose(Outfit{{"sk", "sk_01"}, {"in", "in_01"}, {"bo", "bo_99"}, {"ey_1", "ey_01"}},
                            [&sprites](const std::string& name) {
                              auto found = sprites.find(name);
                              // "bo_99" has no sprite and gets null here; the export must still
                              // draw the other layers.
                              return found != sprites.end() ? found->second : nullptr;
                            });
  ASSERT_EQ(image.width, 600);
  ASSERT_EQ(image.height, 1200);
  // Rows follow one another, 600 pixels of four bytes each, and alpha is the fourth byte.
  auto alpha = [&image](int x, int y) { return image.rgba[(static_cast<std::size_t>(y) * 600 + static_cast<std::size_t>(x)) * 4 + 3]; };
  EXPECT_EQ(alpha(300, 500), 255) << "on the body";
  // Turned over on a canvas 600 wide, column x lands on 599 - x, so the art at 100 to 119 appears
  // at 480 to 499, which includes 490.
  EXPECT_EQ(alpha(490, 210), 255) << "the right eye, the left art turned over";
  EXPECT_EQ(alpha(110, 210), 0) << "the left eye is not worn";
  int opaque = 0;
  for (int y = 0; y < 1200; ++y)
    for (int x = 0; x < 600; ++x) opaque += alpha(x, y) != 0 ? 1 : 0;
  // 200000 skin pixels plus 400 for one eye make 200400. The inner adds none because it covers
  // skin that is already opaque.
  EXPECT_EQ(opaque, 200 * 1000 + 20 * 20) << "nothing but the avatar: no background at all";
}

}  // namespace
}  // namespace game::testing
