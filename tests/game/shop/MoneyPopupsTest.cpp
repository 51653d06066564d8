// The money bar, the exchange popup and the reward popup on the null backend.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "ShopScreenFixture.h"
#include "engine/core/Ref.h"
#include "engine/core/Templates.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/shop/ExchangeMoneyPopup.h"
#include "game/gacha/GachaListItem.h"
#include "game/localization/ItemNames.h"
#include "game/shop/GotItemPopup.h"
#include "game/shop/ItemListItem.h"
#include "game/shop/MoneyBar.h"

namespace game::testing {
namespace {

using MoneyPopupsTest = ShopScreenTest;

// Follows one pocket through four exchanges, each read back from the model and from the status
// line. From 3,000 coins and 5 diamonds it goes to 0 and 15, stays there on a refusal, returns to
// 3,000 and 5, and is refused again because 5 diamonds do not cover the price of 10.
TEST_F(MoneyPopupsTest, ExchangeShowsTheRatesAndTheLastResult) {
  MainGameModel& model = Start(3000, 5);
  int closed = 0;
  ExchangeMoneyPopup* popup = ExchangeMoneyPopup::Show([&] { ++closed; });
  ASSERT_NE(popup, nullptr);
  engine::GameObject* root = &popup->GetGameObject();
  // The Ref is what can be asked after the close: it reads as null once the object is destroyed,
  // while the raw `root` pointer would dangle.
  engine::Ref<engine::GameObject> alive = root;
  // The fixture steps 1/60 s a frame, so 30 frames give the opening popup half a second before its
  // labels are read.
  Frames(30);
  EXPECT_EQ(TextAt(root, "Window/Rate/Coin"), "3,000");
  EXPECT_EQ(TextAt(root, "Window/Rate/Dia"), "10");
  EXPECT_EQ(TextAt(root, "Window/CoinButton/Label"), "Get coins");
  EXPECT_EQ(TextAt(root, "Window/DiaButton/Label"), "Get diamonds");
  EXPECT_EQ(TextAt(root, "Window/Status"), "");

  // Exactly 3,000 coins buy one step of diamonds; the next press finds too few coins.
  ASSERT_TRUE(Press(root, "Window/DiaButton"));
  EXPECT_EQ(TextAt(root, "Window/Status"), "Done");
  EXPECT_EQ(model.GetPocket().Coin, 0);
  EXPECT_EQ(model.GetPocket().Diamond, 15);
  ASSERT_TRUE(Press(root, "Window/DiaButton"));
  EXPECT_EQ(TextAt(root, "Window/Status"), "Not enough money");
  ASSERT_TRUE(Press(root, "Window/CoinButton"));
  EXPECT_EQ(TextAt(root, "Window/Status"), "Done");
  EXPECT_EQ(model.GetPocket().Coin, 3000);
  EXPECT_EQ(model.GetPocket().Diamond, 5);
  ASSERT_TRUE(Press(root, "Window/CoinButton"));  // 5 diamonds are not 10
  EXPECT_EQ(TextAt(root, "Window/Status"), "Not enough money");
  EXPECT_EQ(model.GetPocket().Diamond, 5);

  ASSERT_TRUE(Press(root, "Window/CloseButton"));
  // Closing takes time as well. Only after these frames are the callback's count and the destroyed
  // object checked, and the count must be exactly 1.
  Frames(40);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(alive.Get(), nullptr);
}

// The 10 diamonds cover the price exactly, so the only ground for refusal is the limit: INT_MAX -
// 100 plus 3,000 coins does not fit in an int. The diamonds must still be there afterwards, which
// shows that the limit is checked before anything is taken.
TEST_F(MoneyPopupsTest, ExchangePastTheLimitIsRefusedOnScreen) {
  MainGameModel& model = Start(INT_MAX - 100, 10);
  ExchangeMoneyPopup* popup = ExchangeMoneyPopup::Show(nullptr);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(Press(&popup->GetGameObject(), "Window/CoinButton"));
  EXPECT_EQ(TextAt(&popup->GetGameObject(), "Window/Status"), "That would be more than your pocket can hold.");
  EXPECT_EQ(model.GetPocket().Coin, INT_MAX - 100);
  EXPECT_EQ(model.GetPocket().Diamond, 10);
}

TEST_F(MoneyPopupsTest, MoneyBarFollowsEveryChangeAndPulses) {
  MainGameModel& model = Start(1234567, 20);
  engine::GameObject* bar = engine::Templates::Instantiate(MoneyBar::kTemplatePath, nullptr);
  ASSERT_NE(bar, nullptr);
  // The bar shows the balances only after a frame has run, so each reading in this test follows at
  // least one.
  Frames(1);
  EXPECT_EQ(TextAt(bar, "Coins/Amount"), "1,234,567");
  EXPECT_EQ(TextAt(bar, "Diamonds/Amount"), "20");
  EXPECT_FLOAT_EQ(At(bar, "Coins/Amount")->GetTransform().LocalScale().x, 1);  // the first reading is no change

  // 1,234,567 + 33 = 1,234,600. Only the coins change, so only the coin label may pulse, and the
  // diamond label has to keep its scale of 1.
  ASSERT_EQ(model.AddMoney("coin", 33), PurchaseStatus::OK);
  Frames(1);
  EXPECT_EQ(TextAt(bar, "Coins/Amount"), "1,234,600");
  // The pulse is already above 1.1 one frame after the change. It is back at exactly 1 after 30
  // more, so repeated changes do not leave the label enlarged.
  EXPECT_GT(At(bar, "Coins/Amount")->GetTransform().LocalScale().x, 1.1f);
  EXPECT_FLOAT_EQ(At(bar, "Diamonds/Amount")->GetTransform().LocalScale().x, 1);
  Frames(30);
  EXPECT_FLOAT_EQ(At(bar, "Coins/Amount")->GetTransform().LocalScale().x, 1);
}

TEST_F(MoneyPopupsTest, AWonItemWithoutAPictureIsStillPresentedAsWon) {
  Start(0, 0);
  // With a null sprite the identifier is all the popup has to go on: the name "Dress 7" is worked
  // out from "dr_07".
  GotItemPopup* popup = GotItemPopup::Show(nullptr, "dr_07");
  ASSERT_NE(popup, nullptr);
  engine::GameObject* root = &popup->GetGameObject();
  Frames(30);
  EXPECT_TRUE(ActiveAt(root, "Window/ItemName"));
  EXPECT_EQ(TextAt(root, "Window/ItemName"), "Dress 7");
  EXPECT_EQ(TextAt(root, "Window/Title"), "You won!");

  auto sprite = MainGameModel::Instance().GetSpriteBy("female", "dr_02");
  ASSERT_NE(sprite, nullptr);
  GotItemPopup* withPicture = GotItemPopup::Show(sprite, "dr_02");
  ASSERT_NE(withPicture, nullptr);
  // No frame has run since Show, so the name must be filled in before Show returns.
  EXPECT_EQ(TextAt(&withPicture->GetGameObject(), "Window/ItemName"), "Dress 2");
  auto* image = At(&withPicture->GetGameObject(), "Window/Item/ItemImage")->GetComponent<engine::Image>();
  EXPECT_NE(image->GetSprite(), nullptr);
}

// A sprite of `w` x `h` units, named as a catalogue names its item.
SpritePtr ArtOf(const std::string& name, float w, float h) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  // The frame holds whole numbers, so a fractional width or height would be cut here while `size`
  // keeps it. The callers pass whole values, which keeps the two in step.
  sprite->frame = {0, 0, static_cast<int>(w), static_cast<int>(h)};
  sprite->size = sprite->trimSize = {w, h};
  return sprite;
}

// The rule checked is that the longer side is scaled to the card's picture size and the other side
// follows in proportion. Art of 6 x 10 fills the height and gets 0.6 of it as its width; 40 x 20
// fills the width; 600 x 1200 is brought to the same longer side.
TEST_F(MoneyPopupsTest, EveryPrizeAndListEntryFillsItsCardWithItsNameHoweverSmallItsArt) {
  Start(0, 0);
  struct Case {
    std::string id;
    float w, h;
    std::string name;
  };
  const std::vector<Case> cases = {
      {"ea_03", 6, 10, "Earrings 3"}, {"ch_12", 40, 20, "Cheeks 12"}, {"dr_01", 600, 1200, "Dress 1"}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.id);
    const SpritePtr art = ArtOf(test.id, test.w, test.h);
    auto longer = [](engine::GameObject* o) {
      const engine::Vector2 size = o->GetTransform().SizeDelta();
      return std::max(size.x, size.y);
    };
    auto aspect = [](engine::GameObject* o) {
      const engine::Vector2 size = o->GetTransform().SizeDelta();
      return size.x / size.y;
    };
    GotItemPopup* popup = GotItemPopup::Show(art, test.id);
    ASSERT_NE(popup, nullptr);
    Frames(30);
    engine::GameObject* won = At(&popup->GetGameObject(), "Window/Item/ItemImage");
    EXPECT_FLOAT_EQ(longer(won), GotItemPopup::kPictureSize);
    EXPECT_FLOAT_EQ(aspect(won), test.w / test.h);
    EXPECT_EQ(TextAt(&popup->GetGameObject(), "Window/ItemName"), test.name);
    engine::Object::Destroy(&popup->GetGameObject());
    for (const char* path : {GachaListItem::kTemplatePath, ItemListItem::kTemplatePath}) {
      SCOPED_TRACE(path);
      engine::GameObject* entry = engine::Templates::Instantiate(path, nullptr);
      ASSERT_NE(entry, nullptr);
      // Each template carries one of the two components, and GetComponent gives null for the
      // other, so one loop body serves both kinds of entry.
      if (auto* gacha = entry->GetComponent<GachaListItem>()) gacha->SetIcon(art, false);
      if (auto* pack = entry->GetComponent<ItemListItem>()) pack->SetIcon(art, MainGameModel::Female);
      Frames(1);
      // Both kinds of entry are measured against the one constant of GachaListItem, so the pack
      // list cannot take a picture size of its own without failing here.
      EXPECT_FLOAT_EQ(longer(At(entry, "Icon")), GachaListItem::kPictureSize);
      EXPECT_FLOAT_EQ(aspect(At(entry, "Icon")), test.w / test.h);
      // SetIcon is given no identifier, so the entry can only get its name from the sprite's own
      // name, which ArtOf set to the identifier.
      EXPECT_EQ(TextAt(entry, "Name"), test.name);
      engine::Object::Destroy(entry);
    }
    Frames(1);
  }
}

// ItemName takes the language as an argument, so this test needs no fixture or loaded term tables.
// The number loses its leading zero ("03" gives 3). An unknown kind, a number that does not parse
// as in "dr_x1", or an identifier without an underscore comes back unchanged.
TEST(ItemNamesTest, AnItemIsNamedByItsKindAndNumberInEachLanguageAndAnUnknownOneByItsIdentifier) {
  struct Case {
    std::string id;
    DisplayLanguage language;
    std::string name;
  };
  const std::vector<Case> cases = {
      {"ea_03", DisplayLanguage::ENGLISH, "Earrings 3"}, {"ea_03", DisplayLanguage::JAPANESE, "イヤリング 3"},
      {"pet_10", DisplayLanguage::THAI, "สัตว์เลี้ยง 10"}, {"txtB_02", DisplayLanguage::ENGLISH, "Text bubble 2"},
      {"zz_01", DisplayLanguage::ENGLISH, "zz_01"},      {"dr_x1", DisplayLanguage::ENGLISH, "dr_x1"},
      {"capsule", DisplayLanguage::ENGLISH, "capsule"},  {"", DisplayLanguage::ENGLISH, ""},
  };
  for (const Case& test : cases) EXPECT_EQ(ItemName(test.id, test.language), test.name) << test.id;
}

}  // namespace
}  // namespace game::testing
