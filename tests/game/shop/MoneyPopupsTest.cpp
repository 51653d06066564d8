// The money bar, the exchange popup and the reward popup on the null backend.

#include <gtest/gtest.h>

#include <climits>

#include "ShopScreenFixture.h"
#include "engine/core/Ref.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "game/shop/ExchangeMoneyPopup.h"
#include "game/shop/GotItemPopup.h"
#include "game/shop/MoneyBar.h"

namespace game::testing {
namespace {

using MoneyPopupsTest = ShopScreenTest;

TEST_F(MoneyPopupsTest, ExchangeShowsTheRatesAndTheLastResult) {
  MainGameModel& model = Start(3000, 5);
  int closed = 0;
  ExchangeMoneyPopup* popup = ExchangeMoneyPopup::Show([&] { ++closed; });
  ASSERT_NE(popup, nullptr);
  engine::GameObject* root = &popup->GetGameObject();
  engine::Ref<engine::GameObject> alive = root;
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
  Frames(40);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(alive.Get(), nullptr);
}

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
  Frames(1);
  EXPECT_EQ(TextAt(bar, "Coins/Amount"), "1,234,567");
  EXPECT_EQ(TextAt(bar, "Diamonds/Amount"), "20");
  EXPECT_FLOAT_EQ(At(bar, "Coins/Amount")->GetTransform().LocalScale().x, 1);  // the first reading is no change

  ASSERT_EQ(model.AddMoney("coin", 33), PurchaseStatus::OK);
  Frames(1);
  EXPECT_EQ(TextAt(bar, "Coins/Amount"), "1,234,600");
  EXPECT_GT(At(bar, "Coins/Amount")->GetTransform().LocalScale().x, 1.1f);
  EXPECT_FLOAT_EQ(At(bar, "Diamonds/Amount")->GetTransform().LocalScale().x, 1);
  Frames(30);
  EXPECT_FLOAT_EQ(At(bar, "Coins/Amount")->GetTransform().LocalScale().x, 1);
}

TEST_F(MoneyPopupsTest, AWonItemWithoutAPictureIsStillPresentedAsWon) {
  Start(0, 0);
  GotItemPopup* popup = GotItemPopup::Show(nullptr, "dr_07");
  ASSERT_NE(popup, nullptr);
  engine::GameObject* root = &popup->GetGameObject();
  Frames(30);
  EXPECT_TRUE(ActiveAt(root, "Window/ItemName"));
  EXPECT_EQ(TextAt(root, "Window/ItemName"), "dr_07");
  EXPECT_EQ(TextAt(root, "Window/Title"), "You won!");

  auto sprite = MainGameModel::Instance().GetSpriteBy("female", "dr_02");
  ASSERT_NE(sprite, nullptr);
  GotItemPopup* withPicture = GotItemPopup::Show(sprite, "dr_02");
  ASSERT_NE(withPicture, nullptr);
  EXPECT_FALSE(ActiveAt(&withPicture->GetGameObject(), "Window/ItemName"));
  auto* image = At(&withPicture->GetGameObject(), "Window/Item/ItemImage")->GetComponent<engine::Image>();
  EXPECT_NE(image->GetSprite(), nullptr);
}

}  // namespace
}  // namespace game::testing
