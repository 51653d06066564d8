/*
 * Runs the item shop page: a shop type leads to its categories, a category to its item cards, and
 * tapped cards to a cart that is bought as a whole. Choosing a type goes through SetupIfOnline to
 * Setup, which rebuilds the categories and calls SetItems for the first one; a category tap calls
 * SetItems directly. Despite its name, purchasedItems is the cart, holding items chosen but not
 * yet bought. It is emptied before each relisting, so the totals always belong to the cards on
 * screen.
 */
#include "game/shop/ShopItemMainShopPanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/SaveFailure.h"
#include "game/core/Helpers.h"
#include "game/core/SpriteModel.h"
#include "game/localization/PurchaseMessage.h"
#include "game/localization/SaveFailureText.h"
#include "game/localization/ScreenLabels.h"
#include "game/model/MainGameModel.h"
#include "game/shop/ShopItemView.h"
#include "game/sound/ButtonSound.h"
#include "game/ui/CommonPopup.h"
#include "game/ui/OnlineCheck.h"

namespace game {
namespace {

constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};

// Gives null when the scroll view or its content is not there; the callers pass that on to
// CreateScrollList unchanged.
engine::GameObject* ContentOf(const engine::Ref<engine::ScrollRect>& scroll) {
  engine::ScrollRect* view = scroll.Get();
  engine::Transform* content = view ? view->content.Get() : nullptr;
  return content ? &content->GetGameObject() : nullptr;
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.Get()) t->SetText(text);
}

}  // namespace

void ShopItemMainShopPanel::Start() { OnFemaleShopItems(); }

void ShopItemMainShopPanel::OnFemaleShopItems() { SetupIfOnline(MainGameModel::Female); }
void ShopItemMainShopPanel::OnMaleShopItems() { SetupIfOnline(MainGameModel::Male); }
void ShopItemMainShopPanel::OnRoomShopItems() { SetupIfOnline(MainGameModel::Room); }

// Going offline after a type was listed changes nothing: shopType, the icons, the cards and the
// cart stay as they were. If the very first try is offline, shopType stays empty, and a later tap
// on any type fills the page once the check passes.
void ShopItemMainShopPanel::SetupIfOnline(const std::string& type) {
  if (OnlineCheck::DidMeetRequirementToPlay()) {
    Setup(type);
    return;
  }
  // Nothing listed yet: the empty page says why, rather than "Sold out".
  if (!shopType.empty()) return;
  if (engine::Text* label = soldOutLabel.Get()) {
    label->SetText(ScreenLabel(kOfflineLabel));
    label->GetGameObject().SetActive(true);
  }
}

void ShopItemMainShopPanel::SwitchButtonColors(const std::string& type) {
  // Pointers keep the references and names from being copied. For Male, maleIcon turns white and
  // the other two grey; an icon that is not set is skipped.
  const std::pair<const engine::Ref<engine::Image>*, const std::string*> icons[] = {
      {&femaleIcon, &MainGameModel::Female}, {&maleIcon, &MainGameModel::Male}, {&roomIcon, &MainGameModel::Room}};
  for (const auto& [icon, name] : icons) {
    if (engine::Image* image = icon->Get()) image->SetColor(*name == type ? kWhite : kGrey);
  }
}

void ShopItemMainShopPanel::Setup(const std::string& type) {
  SwitchButtonColors(type);
  shopType = type;
  purchasedItems.clear();
  SetText(totalCoins, "0");
  SetText(totalDiamonds, "0");
  MainGameModel& model = MainGameModel::Instance();
  const std::vector<std::string> categories = model.GetShopItemCategory(type);
  // The old tiles are about to be replaced, so OnCategory must not find one of them as the
  // previous choice.
  currentCategoryButton = nullptr;
  CreateScrollList<std::string, engine::Button>(
      ContentOf(categoryScroll), categories, kCategoryButtonTemplate,
      [this, &model](const std::string& code, engine::Button* button) {
        if (button == nullptr) return;
        engine::GameObject& entry = button->GetGameObject();
        entry.SetName(code);
        // The entry is the category's tile alone: the big menu card's own face stays hidden.
        for (const auto& child : entry.Children()) child->SetActive(false);
        entry.GetTransform().SetSizeDelta({kCategoryTileSize, kCategoryTileSize});
        if (auto* image = entry.GetComponent<engine::Image>()) {
          image->SetSprite(SpriteModel::Instance().GetUISpriteByName("icon_" + code));
          image->SetColor(model.CategoryIdleColor());
          button->SetTargetGraphic(image);
        }
        // The listener holds a Ref instead of the raw pointer, since the tile may be gone when the
        // click is handled; Get then gives null and nothing happens.
        engine::Ref<engine::Button> self = button;
        AddOnlyOneClickListener(button, [this, self, code] {
          if (engine::Button* b = self.Get()) OnCategory(b, code);
        });
      });
  ScrollToTop(categoryScroll.Get(), true);
  // A type without any category lists nothing and says so.
  currentCategory = categories.empty() ? std::string() : categories.front();
  SetItems(currentCategory);
}

void ShopItemMainShopPanel::OnCategory(engine::Button* button, const std::string& code) {
  MainGameModel& model = MainGameModel::Instance();
  // The previous tile is set to idle before the new one is coloured. In this order a second tap on
  // the same tile still leaves it selected, though it empties the cart all the same.
  if (engine::Button* previous = currentCategoryButton.Get()) {
    if (auto* image = previous->GetGameObject().GetComponent<engine::Image>()) image->SetColor(model.CategoryIdleColor());
  }
  currentCategoryButton = button;
  currentCategory = code;
  if (auto* image = button->GetGameObject().GetComponent<engine::Image>()) image->SetColor(model.CategorySelectedColor());
  purchasedItems.clear();
  UpdateTotalMoney();
  SetItems(code);
}

// Leaves the cart alone: callers clear purchasedItems first, or the totals would count items whose
// cards have gone. An empty category lists nothing without asking the model.
void ShopItemMainShopPanel::SetItems(const std::string& category) {
  MainGameModel& model = MainGameModel::Instance();
  std::vector<ShopItem> items = category.empty() ? std::vector<ShopItem>{} : model.AvailableShopItems(shopType, category);
  // Cheapest first, with equal prices kept in the model's order: 300, 100a, 100b becomes 100a,
  // 100b, 300.
  std::stable_sort(items.begin(), items.end(), [](const ShopItem& a, const ShopItem& b) { return a.Price < b.Price; });
  if (engine::Text* label = soldOutLabel.Get()) {
    // The text is set on each call because SetupIfOnline may have left the offline message in this
    // same label.
    label->SetText(ScreenLabel("Sold out"));
    label->GetGameObject().SetActive(items.empty());
  }
  CreateScrollList<ShopItem, ShopItemView>(ContentOf(scrollRect), items, ShopItemView::kTemplatePath,
                                           [this, &model](const ShopItem& item, ShopItemView* card) {
                                             if (card == nullptr) return;
                                             SpritePtr sprite = model.GetShopItemSprite(item);
                                             if (sprite == nullptr) return;  // a blank card
                                             card->SetData(sprite, item, [this](const ShopItem& i, bool selected) {
                                               OnSelection(i, selected);
                                             });
                                             // MarkCard reads card.item, so SetData has to fill
                                             // the card first.
                                             MarkCard(*card);
                                           });
  ScrollToLeft(scrollRect.Get(), true);
}

void ShopItemMainShopPanel::MarkCard(ShopItemView& card) const {
  MainGameModel& model = MainGameModel::Instance();
  const ShopItem& item = card.item;
  card.MarkOwned(model.IsOwnedItem(shopType, item.ImageName));
  const Pocket& pocket = model.GetPocket();
  // Each card is weighed alone against the pocket, and an exact match counts as affordable. With
  // 500 coins, two cards of 300 both show as affordable although together they cost 600.
  card.MarkAffordable((item.PaymentType == MainGameModel::Coin ? pocket.Coin : pocket.Diamond) >= item.Price);
}

void ShopItemMainShopPanel::OnSelection(const ShopItem& item, bool selected) {
  if (selected) {
    purchasedItems.push_back(item);
  } else {
    // Items are matched by ImageName, and at most one entry is removed per call; an item that is
    // not in the cart is ignored.
    auto found = std::find_if(purchasedItems.begin(), purchasedItems.end(),
                              [&](const ShopItem& entry) { return entry.ImageName == item.ImageName; });
    if (found != purchasedItems.end()) purchasedItems.erase(found);
  }
  UpdateTotalMoney();
}

std::int64_t ShopItemMainShopPanel::CoinTotal() const {
  std::int64_t total = 0;
  // Each price is added to a 64-bit sum, so three items of 1,000,000,000 give 3,000,000,000, past
  // the 2,147,483,647 of a 32-bit int.
  for (const auto& item : purchasedItems) {
    if (item.PaymentType == MainGameModel::Coin) total += item.Price;
  }
  return total;
}

std::int64_t ShopItemMainShopPanel::DiamondTotal() const {
  std::int64_t total = 0;
  for (const auto& item : purchasedItems) {
    if (item.PaymentType == MainGameModel::Diamond) total += item.Price;
  }
  return total;
}

void ShopItemMainShopPanel::UpdateTotalMoney() {
  SetText(totalCoins, ToCommaFormat(CoinTotal()));
  SetText(totalDiamonds, ToCommaFormat(DiamondTotal()));
}

void ShopItemMainShopPanel::OnEmptyCart() {
  purchasedItems.clear();
  UpdateTotalMoney();
  SetItems(currentCategory);
}

void ShopItemMainShopPanel::OnPurchase() {
  MainGameModel& model = MainGameModel::Instance();
  // Takes out any save failure left from earlier, so that the message below can only speak of this
  // purchase.
  SaveFailures::Take();
  const PurchaseStatus status = model.BuyShopItems(purchasedItems);
  if (status != PurchaseStatus::OK) {
    std::string message = PurchaseMessage(status);
    if (status == PurchaseStatus::UNKNOWN_ERROR) message = WithSaveFailure(std::move(message));
    CommonPopup::Instance().Show(message, std::nullopt, nullptr);
    // The cart and the cards stay as they are after a refusal, so the player can change the choice
    // or try again.
    return;
  }
  // No message on success: a chime, the bought cards leave the list, and the money bar
  // shows the new balances in the next frame.
  if (ButtonSound* chime = purchaseSound.Get()) chime->PlaySound();
  // This has to follow the purchase: it lists the category afresh from the model, which by then
  // knows what was bought.
  OnEmptyCart();
}

}  // namespace game
