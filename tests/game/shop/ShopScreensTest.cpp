// The shop scene on the null backend: the carousel, the first visit, the item shop's cart,
// the packs and their contents, and the gacha page.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "ShopScreenFixture.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/io/FileFaults.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/core/SaveManager.h"
#include "game/gacha/GachaManager.h"
#include "game/gacha/GachaPanel.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopItemMainShopPanel.h"
#include "game/shop/ShopItemView.h"
#include "game/shop/ShopPackPanel.h"
#include "game/shop/ShopPopup.h"
#include "game/ui/CommonPopup.h"
#include "game/ui/CommonPopupComponent.h"

namespace game::testing {
namespace {

// The page paths are relative to the scene's Canvas and are resolved with At(canvas, ...). In the
// carousel the pages have the indices 0, 1 and 2 in this order.
constexpr const char* kItems = "Pages/ItemShop";
constexpr const char* kPacks = "Pages/Packs";
constexpr const char* kGacha = "Pages/Gacha";

// Adds the shop scene to the base fixture. A test writes any catalogue of its own first, then
// calls Start for the pocket, then Open. The accessors follow `canvas` and the components on it
// without a null check, so they may be used only after Open has succeeded.
class ShopSceneTest : public ShopScreenTest {
 public:
  // The base constructor has already built the world and the runtime, so the flag can be saved
  // here, before any test opens the scene. The environment variable belongs to the whole process,
  // which is why the destructor removes it again.
  ShopSceneTest() {
    ::setenv("FRILLORA_REACHABILITY", "network", 1);
    // The welcome has been seen, unless a test asks for a first visit.
    SaveManager::SaveIdInt(ShopController::firstTimeAccessKey, 1);
  }
  ~ShopSceneTest() override { ::unsetenv("FRILLORA_REACHABILITY"); }

  // Each call loads the scene again and points `canvas` at the new one. Panels, cards and
  // controllers fetched before a second Open belong to the earlier scene and have to be fetched
  // again.
  engine::GameObject* Open() {
    runtime.LoadSceneNow("Shop");
    Frames(2);
    canvas = Root("Canvas");
    return canvas;
  }
  // Popups such as GotItemPopup and ItemListPopup are roots of the scene, not children of the
  // Canvas, so they are found by name here and not through At(canvas, ...).
  engine::GameObject* Root(const std::string& name) { return runtime.ActiveScene().FindRoot(name); }
  ShopController& Carousel() { return *canvas->GetComponent<ShopController>(); }
  ShopItemMainShopPanel& ItemShop() { return *At(canvas, kItems)->GetComponent<ShopItemMainShopPanel>(); }
  int ChildCount(const std::string& path) { return At(canvas, path)->ChildCount(); }
  std::string Message() {
    CommonPopupComponent* popup = CommonPopup::Instance().CurrentPopup();
    if (popup == nullptr) return "<none>";
    Frames(30);
    return TextAt(&popup->GetGameObject(), "Window/Message");
  }
  // The frames let the popup finish leaving, so that a later Message or CurrentPopup does not meet
  // the old one.
  void CloseMessage() {
    CommonPopup::Instance().Close();
    Frames(30);
  }
  // A card's object is named after its item's image name. The result is false when the chosen
  // category has no such card, so a press can also serve as a check that the card is there.
  bool PressCard(const std::string& name) { return Press(canvas, std::string(kItems) + "/Items/Content/" + name); }
  // ChooseCategory: a press on the category button, and the frame that clears the old list.
  bool ChooseCategory(const std::string& code) {
    // The result is kept from before the frame, but the frame runs either way. Without it a count
    // of the cards could still include those of the previous category.
    const bool pressed = Press(canvas, std::string(kItems) + "/Categories/Content/" + code);
    Frames(1);
    return pressed;
  }

  // Null until Open has run, and also when the loaded scene has no root of that name.
  engine::GameObject* canvas = nullptr;
};

TEST_F(ShopSceneTest, CarouselWrapsBothWaysAndIgnoresPressesWhileMoving) {
  Start(1000, 10);
  Open();
  ShopController& carousel = Carousel();
  EXPECT_EQ(TextAt(canvas, "Header/TitleBackdrop/Title"), "Items");
  ASSERT_TRUE(Press(canvas, "Header/LeftButton"));  // from the first page to the last
  // The index moves at the moment of the press, from 0 back to 2, while the page itself is still
  // on its way. The lock covers the time between.
  EXPECT_EQ(carousel.currentIndex, 2);
  EXPECT_TRUE(carousel.isLockAnimation);
  // Press returns true because the button exists and was pressed; that the carousel ignored it
  // shows only in the unchanged index.
  ASSERT_TRUE(Press(canvas, "Header/LeftButton"));  // ignored: the page is still moving
  EXPECT_EQ(carousel.currentIndex, 2);
  Frames(40);
  EXPECT_FALSE(carousel.isLockAnimation);
  EXPECT_EQ(TextAt(canvas, "Header/TitleBackdrop/Title"), "Gacha");
  EXPECT_NEAR(At(canvas, kGacha)->GetTransform().LocalPosition().x, 0, 0.5);
  ASSERT_TRUE(Press(canvas, "Header/RightButton"));  // from the last page to the first
  Frames(40);
  EXPECT_EQ(carousel.currentIndex, 0);
  EXPECT_NEAR(At(canvas, kItems)->GetTransform().LocalPosition().x, 0, 0.5);
  // The page that left is parked at least 1,080 units away. The distance is taken without its
  // sign, so either side will do.
  EXPECT_GE(std::abs(At(canvas, kGacha)->GetTransform().LocalPosition().x), 1080);
}

TEST_F(ShopSceneTest, CarouselNeverLocksUpWithClipsOfUnequalLength) {
  Start(1000, 10);
  Open();
  ShopController& carousel = Carousel();
  // Pages with clips of unequal length: the gacha page is still moving when it is asked in.
  carousel.OnRight();
  Frames(40);
  ASSERT_EQ(carousel.currentIndex, 1);
  // The clip is started directly on the page, behind the carousel's back. The carousel is not
  // locked, yet the page it will bring in next is already playing something.
  carousel.list[2].Get()->Play("FromCenterToLeft");
  carousel.OnRight();  // the entering page gets no clip and so no wait
  EXPECT_EQ(carousel.currentIndex, 2);
  // A lock set here would wait for the end of a clip that was never started, and the arrows would
  // stay dead. So the index moves on to 2 and the carousel stays open.
  EXPECT_FALSE(carousel.isLockAnimation);
  Frames(40);
  carousel.OnRight();  // the next press works
  EXPECT_EQ(carousel.currentIndex, 0);
  // The next move, from 2 round to 0, locks and unlocks in the normal way, so the skipped clip
  // left nothing behind.
  EXPECT_TRUE(carousel.isLockAnimation);
  Frames(40);
  EXPECT_FALSE(carousel.isLockAnimation);

  // With a single page the arrows do nothing.
  carousel.list.resize(1);
  carousel.currentIndex = 0;
  carousel.OnLeft();
  carousel.OnRight();
  EXPECT_EQ(carousel.currentIndex, 0);
  // With one page, wrapping would also give index 0, so the index alone proves little. The open
  // lock shows that no move was started.
  EXPECT_FALSE(carousel.isLockAnimation);
}

TEST_F(ShopSceneTest, FirstVisitGreetsOnceAndIsStoredAtOnce) {
  Start(1000, 10);
  // Undoes the 1 that the fixture's constructor saved. It has to come before Open, since the
  // greeting is decided when the scene starts.
  SaveManager::SaveIdInt(ShopController::firstTimeAccessKey, 0);
  Open();
  EXPECT_EQ(Message(), "Welcome");
  EXPECT_EQ(SaveManager::LoadIdInt(ShopController::firstTimeAccessKey, 0), 1);
  // Reload replaces the values in memory with the stored ones, so the flag passes only if it was
  // really written out and not just set.
  engine::PlayerPrefs::Reload();  // as a new run reads it
  EXPECT_EQ(SaveManager::LoadIdInt(ShopController::firstTimeAccessKey, 0), 1);
  // The greeting must be gone before the second Open, or the last check could find the old popup
  // and take it for a second greeting.
  CloseMessage();
  Open();
  EXPECT_EQ(CommonPopup::Instance().CurrentPopup(), nullptr);
}

TEST_F(ShopSceneTest, CartTotalsUseThousandsSeparatorsAndFollowSelection) {
  world.WriteCatalogue(
      "shopMaster.json",
      R"({"Packs":[],"FemaleItems":[)"
      R"({"ImageName":"dr_01","Category":"dr","Price":1000,"PaymentType":"coin","ItemType":"female"},)"
      R"({"ImageName":"dr_02","Category":"dr","Price":250,"PaymentType":"coin","ItemType":"female"},)"
      R"({"ImageName":"dr_03","Category":"dr","Price":40,"PaymentType":"coin","ItemType":"female"},)"
      R"({"ImageName":"ha_01","Category":"ha","Price":7,"PaymentType":"diamond","ItemType":"female"}],)"
      R"("MaleItems":[],"RoomItems":[]})");
  // The catalogue above is written first because this call may create the model, which then works
  // with the catalogue as it stands.
  Start(100000, 10);
  Open();
  ASSERT_TRUE(Press(canvas, std::string(kItems) + "/Categories/Content/dr"));
  Frames(1);
  // Cheapest first.
  engine::GameObject* cards = At(canvas, std::string(kItems) + "/Items/Content");
  // Of the four items only three are in "dr". The catalogue lists them at 1,000, 250 and 40, so
  // the cards must appear in the reverse of its order.
  ASSERT_EQ(cards->ChildCount(), 3);
  EXPECT_EQ(cards->GetChild(0)->GetName(), "dr_03");
  EXPECT_EQ(cards->GetChild(2)->GetName(), "dr_01");
  ASSERT_TRUE(PressCard("dr_01"));
  ASSERT_TRUE(PressCard("dr_02"));
  ASSERT_TRUE(PressCard("dr_03"));
  // 1,000 + 250 + 40 = 1,290.
  EXPECT_EQ(TextAt(canvas, std::string(kItems) + "/CartBar/Totals/Coins"), "1,290");
  EXPECT_EQ(TextAt(canvas, std::string(kItems) + "/CartBar/Totals/Diamonds"), "0");
  EXPECT_TRUE(ActiveAt(canvas, std::string(kItems) + "/Items/Content/dr_01/Check"));
  // A second press on a chosen card takes it out again: 1,290 - 1,000 = 290, and its check mark
  // goes with it.
  ASSERT_TRUE(PressCard("dr_01"));
  EXPECT_EQ(TextAt(canvas, std::string(kItems) + "/CartBar/Totals/Coins"), "290");
  EXPECT_FALSE(ActiveAt(canvas, std::string(kItems) + "/Items/Content/dr_01/Check"));
  // A category choice empties the cart.
  ASSERT_TRUE(ChooseCategory("ha"));
  EXPECT_EQ(TextAt(canvas, std::string(kItems) + "/CartBar/Totals/Coins"), "0");
  EXPECT_TRUE(ItemShop().purchasedItems.empty());
  EXPECT_EQ(ItemShop().currentCategory, "ha");
}

TEST_F(ShopSceneTest, CartTotalsAreSummedIn64Bits) {
  Start(0, 0);
  Open();
  ShopItemMainShopPanel& shop = ItemShop();
  // The cart is filled directly, past the cards, so the screen knows nothing of it until
  // UpdateTotalMoney adds it up. Two prices of 2,147,483,647 make 4,294,967,294, which a signed
  // 32-bit sum cannot hold.
  shop.purchasedItems = {ShopItem{"a", "dr", 2147483647, "coin", "female"}, ShopItem{"b", "dr", 2147483647, "coin", "female"}};
  shop.UpdateTotalMoney();
  EXPECT_EQ(TextAt(canvas, std::string(kItems) + "/CartBar/Totals/Coins"), "4,294,967,294");
}

TEST_F(ShopSceneTest, EveryPurchaseOutcomeAsThePlayerSeesIt) {
  // One row is one visit to the shop: `act` runs between Open and the press on the buy button, and
  // the rest is what must be seen after it. `act` gets the fixture as an argument because the
  // lambdas capture nothing.
  struct Case {
    const char* name;
    int coins;
    std::function<void(ShopSceneTest&)> act;
    std::string message;  // "<none>": no message
    std::size_t cartAfter;
  };
  // The item in_01 costs 100 coins, so 50 are too few. A refused purchase leaves the one item in
  // the cart, while a completed one empties it.
  const std::vector<Case> cases = {
      {"bought", 100000, [](ShopSceneTest& t) { t.ChooseCategory("in");
        t.PressCard("in_01"); }, "<none>", 0},
      {"too few coins", 50, [](ShopSceneTest& t) { t.ChooseCategory("in");
        t.PressCard("in_01"); }, "Not enough money", 1},
      {"empty cart", 100000, [](ShopSceneTest&) {}, "Nothing to buy", 0},
      // Items chosen as female, then the type changed: the cart is empty again.
      {"type switched", 100000,
       [](ShopSceneTest& t) {
         t.ChooseCategory("in");
         t.PressCard("in_01");
         Press(t.canvas, std::string(kItems) + "/Types/MaleButton");
       },
       "Nothing to buy", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Start(c.coins, 10);
    Open();
    c.act(*this);
    ASSERT_TRUE(Press(canvas, std::string(kItems) + "/CartBar/BuyButton"));
    EXPECT_EQ(Message(), c.message);
    EXPECT_EQ(ItemShop().purchasedItems.size(), c.cartAfter);
    if (c.message == "<none>") {
      // No popup means that Message ran no frames, so the list gets its frame here to drop the
      // bought card.
      Frames(1);
      EXPECT_EQ(At(canvas, std::string(kItems) + "/Items/Content/in_01"), nullptr);  // the card has left
      EXPECT_TRUE(MainGameModel::Instance().IsOwnedItem("female", "in_01"));
      EXPECT_TRUE(ActiveAt(canvas, std::string(kItems) + "/SoldOut"));  // the category's last item
    } else {
      CloseMessage();
    }
    // Each row needs a fresh model and an empty closet. Without the removal the first row's in_01
    // would still be owned in the later rows, and its card would no longer be there to press.
    MainGameModel::DestroyInstance();
    std::filesystem::remove(world.DataFolder() / "female_UserClosetJsonFileName.json");
  }
}

TEST_F(ShopSceneTest, AFailedSaveKeepsTheCartAndSaysSo) {
  Start(100000, 10);
  Open();
  ChooseCategory("in");
  PressCard("in_01");
  const auto pocket = world.DataFolder() / "pocketSavedFileName.json";
  // The real pocket file is set aside and a directory takes its name, so saving the pocket fails
  // with the system's "Is a directory" error.
  std::filesystem::rename(pocket, world.DataFolder() / "kept");
  std::filesystem::create_directory(pocket);
  ASSERT_TRUE(Press(canvas, std::string(kItems) + "/CartBar/BuyButton"));
  // Told as a failure, with the cause named by the error's own text.
  const std::string message = Message();
  // rfind with position 0 can match only at the very start, so this asks whether the message
  // begins with the general term followed by a line break.
  EXPECT_EQ(message.rfind("Something went wrong\n", 0), 0u) << message;
  EXPECT_NE(message.find("(Is a directory)"), std::string::npos) << message;
  EXPECT_EQ(message.find("full"), std::string::npos) << message;
  // A failed save must leave all three as they were: the item still in the cart, the closet
  // without it and the coins untouched.
  EXPECT_EQ(ItemShop().purchasedItems.size(), 1u);
  EXPECT_FALSE(MainGameModel::Instance().IsOwnedItem("female", "in_01"));
  EXPECT_EQ(MainGameModel::Instance().GetPocket().Coin, 100000);
  // The order matters: the directory has to go before the file can take its name back. remove
  // deletes a directory only when it is empty, so nothing may have been left inside.
  std::filesystem::remove(pocket);
  std::filesystem::rename(world.DataFolder() / "kept", pocket);
}

// A cart saves the closet and the pocket as one: when that cannot start (a read-only
// folder refuses the journal), the player is told the true reason and nothing is bought.
TEST_F(ShopSceneTest, ACartOnAReadOnlyFolderSaysSo) {
  Start(100000, 10);
  Open();
  ChooseCategory("in");
  PressCard("in_01");
  // Only opening a file whose name begins with "transaction.journal" fails, with the error for a
  // read-only file system. For other operations and files the hook returns 0, which injects no
  // error.
  engine::FileFaults::Set([](engine::FileOperation op, const std::filesystem::path& path) {
    return op == engine::FileOperation::Open && path.filename().string().starts_with("transaction.journal") ? EROFS
                                                                                                           : 0;
  });
  ASSERT_TRUE(Press(canvas, std::string(kItems) + "/CartBar/BuyButton"));
  // The fault is lifted before the message is read, so the frames that Message runs work with
  // normal file access again.
  engine::FileFaults::Clear();
  const std::string message = Message();
  EXPECT_NE(message.find("read-only"), std::string::npos) << message;
  EXPECT_EQ(message.find("full"), std::string::npos) << message;
  EXPECT_FALSE(MainGameModel::Instance().IsOwnedItem("female", "in_01"));
  EXPECT_EQ(MainGameModel::Instance().GetPocket().Coin, 100000);
}

TEST_F(ShopSceneTest, ATypeWithoutCategoriesIsSoldOut) {
  Start(1000, 10);
  Open();
  ASSERT_TRUE(Press(canvas, std::string(kItems) + "/Types/MaleButton"));
  Frames(1);
  EXPECT_EQ(ChildCount(std::string(kItems) + "/Categories/Content"), 1);
  world.WriteCatalogue("shopMaster.json", R"({"Packs":[],"FemaleItems":[],"MaleItems":[],"RoomItems":[]})");
  // The running model was built from the old catalogue. It is destroyed so that the scene opened
  // next gets one that has read the empty lists.
  MainGameModel::DestroyInstance();
  Open();
  Frames(1);
  EXPECT_EQ(ChildCount(std::string(kItems) + "/Categories/Content"), 0);
  EXPECT_EQ(ChildCount(std::string(kItems) + "/Items/Content"), 0);
  // With no categories there is nothing to choose, so the page must show its sold-out sign by
  // itself, and the pack page its own empty message.
  EXPECT_TRUE(ActiveAt(canvas, std::string(kItems) + "/SoldOut"));
  EXPECT_TRUE(ActiveAt(canvas, std::string(kPacks) + "/EmptyMessage"));
}

TEST_F(ShopSceneTest, OwnedAndUnaffordableCardsAreMarked) {
  Start(150, 0);
  // The item enters the closet without going through the item shop's cart. Its card therefore
  // stays in the list and is marked as owned, where a card bought on the page leaves it.
  MainGameModel::Instance().AddNewCloset(Gender::Female, "ha_01");  // from a pack, say
  Open();
  ASSERT_TRUE(ChooseCategory("ha"));
  EXPECT_TRUE(ActiveAt(canvas, std::string(kItems) + "/Items/Content/ha_01/Owned"));
  auto* price = At(canvas, std::string(kItems) + "/Items/Content/ha_01/Price")->GetComponent<engine::Text>();
  EXPECT_LT(price->GetColor().a, 1.0f);  // 300 coins, 150 held
  ASSERT_TRUE(ChooseCategory("in"));
  EXPECT_FALSE(ActiveAt(canvas, std::string(kItems) + "/Items/Content/in_01/Owned"));
  // The price is looked up again because choosing a category replaces the cards. in_01 costs 100
  // of the 150 coins held, so its price stays fully opaque.
  price = At(canvas, std::string(kItems) + "/Items/Content/in_01/Price")->GetComponent<engine::Text>();
  EXPECT_FLOAT_EQ(price->GetColor().a, 1.0f);
}

TEST_F(ShopSceneTest, PacksKeepTheirFilterAndLeaveOnceBought) {
  Start(1000, 100);
  Open();
  const std::string list = std::string(kPacks) + "/Packs/Content";
  EXPECT_EQ(ChildCount(list), 2);
  ASSERT_TRUE(Press(canvas, std::string(kPacks) + "/Filters/CoinButton"));
  // The filter rebuilds the list, and the old entries are gone only after a frame: of two packs,
  // the one sold for coins remains.
  Frames(1);
  ASSERT_EQ(ChildCount(list), 1);
  ASSERT_TRUE(Press(canvas, list + "/pack_coin/BuyButton"));
  EXPECT_EQ(Message(), "Done");
  EXPECT_EQ(MainGameModel::Instance().GetPocket().Coin, 0);  // exactly the price
  CloseMessage();
  // The filter still stands at coins after the purchase, so the list is empty although pack_dia is
  // unsold. Choosing all packs below brings it back.
  EXPECT_EQ(ChildCount(list), 0);
  EXPECT_TRUE(ActiveAt(canvas, std::string(kPacks) + "/EmptyMessage"));
  EXPECT_EQ(At(canvas, kPacks)->GetComponent<ShopPackPanel>()->currentType, PackType::COIN);
  ASSERT_TRUE(Press(canvas, std::string(kPacks) + "/Filters/AllButton"));
  Frames(1);
  ASSERT_EQ(ChildCount(list), 1);
  EXPECT_EQ(At(canvas, list)->GetChild(0)->GetName(), "pack_dia");
}

TEST_F(ShopSceneTest, PackContentsSitOnTheirKindsBackground) {
  // Two female items (one a skin), one male item and three room items: five entries.
  world.WriteCatalogue(
      "shopMaster.json",
      R"({"Packs":[{"Identifier":"mix","ImageName":"pack1","FemaleClosetItems":["sk_02","dr_03"],)"
      R"("MaleClosetItems":["dr_01"],"RoomItems":["bg_03","obj_02","pet_09"],"Price":1,"PaymentType":"coin",)"
      R"("PackName":"Mix"}],"FemaleItems":[],"MaleItems":[],"RoomItems":[]})");
  Start(1000, 100);
  Open();
  ASSERT_TRUE(Press(canvas, std::string(kPacks) + "/Packs/Content/mix/DetailButton"));
  engine::GameObject* popup = Root("ItemListPopup");
  ASSERT_NE(popup, nullptr);
  Frames(30);
  EXPECT_EQ(TextAt(popup, "Window/Title"), "Inside");
  // The pack names six items but the list holds five entries, so an index into the entries is not
  // a position in the catalogue's arrays.
  engine::GameObject* entries = At(popup, "Window/List/Content");
  ASSERT_EQ(entries->ChildCount(), 5);
  const char* tabs[] = {"tab07", "tab06", "tab05", "tab05", "tab05"};
  for (int i = 0; i < 5; ++i) {
    auto* back = entries->GetChild(i)->GetTransform().Find("Background")->GetGameObject().GetComponent<engine::Image>();
    ASSERT_NE(back, nullptr);
    // Names are compared only where a background sprite was found. Without one both sides read
    // "<no sprite>".
    EXPECT_EQ(back->GetSprite() ? back->GetSprite()->name : std::string("<no sprite>"),
              back->GetSprite() ? tabs[i] : "<no sprite>");
  }
  // pet_09 has no picture: it keeps its place, its picture hidden.
  auto icon = [&](int i) { return entries->GetChild(i)->GetTransform().Find("Icon")->GetGameObject().GetComponent<engine::Image>(); };
  // The entry itself still counts among the five. Only its Image component is disabled, so the
  // entries around it do not move up.
  EXPECT_FALSE(icon(4)->IsEnabled());
  EXPECT_TRUE(icon(3)->IsEnabled());
}

TEST_F(ShopSceneTest, GachaWinsMissesAndRefusals) {
  // One female entry only, so the first female draw wins it and every later one misses.
  world.WriteCatalogue("female_gacha.json",
                       R"({"Gachas":[{"ImageName":"dr_02","Category":"dr","DropPercent":0.1}],"Samples":["dr_02"]})");
  world.WriteCatalogue("male_gacha.json", R"({"Gachas":[{"ImageName":"to_02","Category":"to","DropPercent":0.1}],"Samples":[]})");
  world.WriteCatalogue("room_gacha.json", R"({"Gachas":[{"ImageName":"bg_03","Category":"bg","DropPercent":0.1}],"Samples":[]})");
  // 999 is one coin short of two draws at 500: the first leaves 499 and the second must be
  // refused.
  Start(999, 0);
  Open();
  auto* gacha = At(canvas, kGacha)->GetComponent<GachaPanel>();
  EXPECT_EQ(TextAt(canvas, std::string(kGacha) + "/Price/Label"), "500");
  EXPECT_NE(TextAt(canvas, std::string(kGacha) + "/FemaleListProgress").find("1 of 1 still to win"), std::string::npos);
  EXPECT_NE(TextAt(canvas, std::string(kGacha) + "/FemaleListProgress").find("40%"), std::string::npos);

  ASSERT_TRUE(Press(canvas, std::string(kGacha) + "/DrawButton"));
  // Everything is new at first: a win, shown by the reward popup.
  engine::GameObject* won = Root("GotItemPopup");
  ASSERT_NE(won, nullptr);
  EXPECT_TRUE(gacha->IsShowingResult());
  ASSERT_TRUE(Press(canvas, std::string(kGacha) + "/DrawButton"));  // ignored while shown
  // 499 and not a negative or lower balance shows that the second press, made while the popup was
  // up, was not charged.
  EXPECT_EQ(MainGameModel::Instance().GetPocket().Coin, 499);
  Frames(30);
  ASSERT_TRUE(Press(won, "Window/OkButton"));
  Frames(40);
  EXPECT_FALSE(gacha->IsShowingResult());
  // The progress line is written anew after the win, so its opening count can no longer be found
  // in it.
  EXPECT_EQ(TextAt(canvas, std::string(kGacha) + "/FemaleListProgress").find("1 of 1 still to win"), std::string::npos);
  // 499 coins: refused, nothing taken.
  ASSERT_TRUE(Press(canvas, std::string(kGacha) + "/DrawButton"));
  EXPECT_EQ(Message(), "Not enough money");
  EXPECT_EQ(MainGameModel::Instance().GetPocket().Coin, 499);
  CloseMessage();
}

TEST_F(ShopSceneTest, GachaMissesOnceEverythingIsWonAndTheListsAreChecked) {
  Start(100000, 0);
  MainGameModel& model = MainGameModel::Instance();
  for (const char* type : {"female", "male", "room"}) {
    GachaManager* manager = model.GachaOf(type);
    // The entries are taken by reference, so the pointer handed to RecordWon points at the master
    // list's own entry and not at a copy that ends with the loop.
    for (const auto& entry : manager->Master().Gachas) manager->RecordWon(&entry);
  }
  // The count is taken after the wins have been recorded, so any rise seen later can only come
  // from the draw that misses.
  const int promptsBefore = world.reviewPrompts;
  Open();
  ASSERT_TRUE(Press(canvas, std::string(kGacha) + "/DrawButton"));
  EXPECT_EQ(Message(), "A miss");
  // A miss costs as much as a win: 100,000 - 500 = 99,500.
  EXPECT_EQ(model.GetPocket().Coin, 99500);
  CloseMessage();
  EXPECT_EQ(world.reviewPrompts, promptsBefore);

  ASSERT_TRUE(Press(canvas, std::string(kGacha) + "/FemaleList"));
  engine::GameObject* popup = Root("ItemListPopup");
  ASSERT_NE(popup, nullptr);
  Frames(30);
  EXPECT_EQ(TextAt(popup, "Window/Progress"), "Won 2 / 2");
  engine::GameObject* entries = At(popup, "Window/List/Content");
  ASSERT_EQ(entries->ChildCount(), 2);
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(entries->GetChild(i)->GetTransform().Find("Check")->GetGameObject().IsActiveInHierarchy());
}

TEST_F(ShopSceneTest, PromptsADrawEarnsWaitUntilItsResultIsClosed) {
  world.WriteCatalogue("female_gacha.json",
                       R"({"Gachas":[{"ImageName":"dr_01","Category":"dr","DropPercent":1},)"
                       R"({"ImageName":"dr_02","Category":"dr","DropPercent":1},{"ImageName":"dr_03","Category":"dr","DropPercent":1},)"
                       R"({"ImageName":"ey_00","Category":"ey","DropPercent":1},{"ImageName":"ey_01","Category":"ey","DropPercent":1}],)"
                       R"("Samples":[]})");
  // Sixty draws at 500 cost 30,000 coins at most, so no draw in the loop can be refused for lack
  // of money.
  Start(100000, 0);
  Open();
  auto* gacha = At(canvas, kGacha)->GetComponent<GachaPanel>();
  // The review prompt comes with the third new item of a gacha.
  int draws = 0;
  // Draws go to different gachas and may miss, so the number needed is not fixed. The cap of 60
  // ends the loop if no prompt ever comes, and the count after it then fails.
  while (world.reviewPrompts == 0 && draws < 60) {
    ++draws;
    ASSERT_TRUE(Press(canvas, std::string(kGacha) + "/DrawButton"));
    // A miss counts as a result as well: the panel reports one whether the reward popup or the
    // plain message is up, and prompts are held in both cases.
    ASSERT_TRUE(gacha->IsShowingResult());
    const bool promptDue = GameServices::PromptsHeld();
    EXPECT_TRUE(promptDue);
    EXPECT_EQ(world.reviewPrompts, 0);  // never while the result is on screen
    // A win shows the reward popup and a miss the common message, and each is closed in its own
    // way. The frames after OK matter for the next round, where a popup still leaving would be
    // taken for a new win.
    if (engine::GameObject* won = Root("GotItemPopup")) {
      Frames(30);
      Press(won, "Window/OkButton");
      Frames(40);
    } else {
      CloseMessage();
    }
    EXPECT_FALSE(gacha->IsShowingResult());
  }
  EXPECT_EQ(world.reviewPrompts, 1);
  EXPECT_FALSE(GameServices::PromptsHeld());
}

// Unlike the item shop page, which empties its cart when a category is chosen, this popup collects
// across categories: in_01 at 100 and ha_01 at 300 are bought together for 400.
TEST_F(ShopSceneTest, ShopPopupKeepsItsCartAcrossCategoriesAndClosesForATypeWithout) {
  Start(100000, 10);
  Open();
  ShopPopup* popup = ShopPopup::Show("female");
  ASSERT_NE(popup, nullptr);
  engine::GameObject* root = &popup->GetGameObject();
  Frames(30);
  const std::string cards = "Window/Items/Content/";
  ASSERT_TRUE(Press(root, "Window/Categories/Content/in"));
  Frames(1);
  ASSERT_TRUE(Press(root, cards + "in_01"));
  ASSERT_TRUE(Press(root, "Window/Categories/Content/ha"));
  Frames(1);
  ASSERT_TRUE(Press(root, cards + "ha_01"));
  EXPECT_EQ(popup->purchasedItems.size(), 2u);  // the cart outlives the category
  EXPECT_EQ(TextAt(root, "Window/Totals/Coins"), "400");  // plain, without grouping
  ASSERT_TRUE(Press(root, "Window/BuyButton"));
  EXPECT_TRUE(popup->purchasedItems.empty());
  EXPECT_TRUE(MainGameModel::Instance().IsOwnedItem("female", "in_01"));
  EXPECT_TRUE(MainGameModel::Instance().IsOwnedItem("female", "ha_01"));

  world.WriteCatalogue("shopMaster.json", R"({"Packs":[],"FemaleItems":[],"MaleItems":[],"RoomItems":[]})");
  MainGameModel::DestroyInstance();
  Open();
  // Show still returns a popup when there is nothing to sell, and it goes away during the
  // following frames. The Ref is what makes that visible, since it reads as null after the
  // object's end.
  engine::Ref<engine::GameObject> empty = &ShopPopup::Show("male")->GetGameObject();
  Frames(40);
  EXPECT_EQ(empty.Get(), nullptr);  // nothing to sell: it closed itself
}

}  // namespace
}  // namespace game::testing
