/*
 * Runs a shop popup for one shop type, with a category row, an item grid and a cart totalled in
 * coins and diamonds. Show creates the popup and hands over to Setup, which empties the cart,
 * builds the category row and lists the first category through SetItems. Card clicks come back
 * through OnSelection, which edits purchasedItems and refreshes the totals. That vector outlives
 * the cards, so a choice made in one category is still there after a visit to another. OnPurchase
 * buys the whole cart and, on success, runs Setup again for the same type.
 */
#include "game/shop/ShopPopup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/SaveFailure.h"
#include "game/core/SpriteModel.h"
#include "game/localization/PurchaseMessage.h"
#include "game/localization/SaveFailureText.h"
#include "game/model/MainGameModel.h"
#include "game/shop/ShopItemMainShopPanel.h"
#include "game/shop/ShopItemView.h"
#include "game/ui/CommonPopup.h"

namespace game {
namespace {

// Null when the view is missing or has no content, so callers can pass an unset reference without
// a check of their own.
engine::GameObject* ContentOf(engine::ScrollRect* view) {
  engine::Transform* content = view ? view->content.Get() : nullptr;
  return content ? &content->GetGameObject() : nullptr;
}

void SetInertia(engine::ScrollRect* view, bool on) {
  if (view == nullptr) return;
  view->inertia = on;
  if (!on) view->StopMovement();
}

}  // namespace

// Returns null when the popup can't be created. A non-null result may already have had OnClose
// called on it, because Setup runs before the return.
ShopPopup* ShopPopup::Show(const std::string& type) {
  ShopPopup* popup = Create<ShopPopup>(kTemplatePath);
  if (popup != nullptr) popup->Setup(type);
  return popup;
}

void ShopPopup::Setup(const std::string& type) {
  shopType = type;
  // The cart has to be empty before UpdateTotals runs, otherwise the labels would show the sums of
  // the previous cart.
  purchasedItems.clear();
  UpdateTotals();
  const std::vector<std::string> categories = MainGameModel::Instance().GetShopItemCategory(type);
  if (categories.empty()) {
    OnClose();
    return;
  }
  CreateScrollList<std::string, engine::Button>(
      ContentOf(categoryScroll.Get()), categories, ShopItemMainShopPanel::kCategoryButtonTemplate,
      [this](const std::string& code, engine::Button* button) {
        if (button == nullptr) return;
        engine::GameObject& entry = button->GetGameObject();
        entry.SetName(code);
        for (const auto& child : entry.Children()) child->SetActive(false);
        entry.GetTransform().SetSizeDelta({ShopItemMainShopPanel::kCategoryTileSize, ShopItemMainShopPanel::kCategoryTileSize});
        if (auto* image = entry.GetComponent<engine::Image>()) {
          // Plain white: the popup marks no category as chosen (the card itself is a clear hit area).
          image->SetSprite(SpriteModel::Instance().GetUISpriteByName("icon_" + code));
          image->SetColor({1, 1, 1, 1});
          button->SetTargetGraphic(image);
        }
        // The code is captured by value: the parameter is a reference that ends with this
        // callback, while the click comes much later.
        AddOnlyOneClickListener(button, [this, code] { SetItems(code); });
      });
  ScrollToLeft(categoryScroll.Get(), true);
  // front() needs at least one category, which the early return above ensures.
  SetItems(categories.front());
  engine::Ref<engine::ScrollRect> items = scrollRect.Get();
  engine::Ref<engine::ScrollRect> row = categoryScroll.Get();
  SetInertia(items.Get(), false);
  SetInertia(row.Get(), false);
  // Inertia stays off until the animation's callback turns it on again. The lambda holds
  // references instead of the popup pointer, and SetInertia skips a view that is gone by then.
  ShowWithAnimation([items, row] {
    SetInertia(items.Get(), true);
    SetInertia(row.Get(), true);
  });
}

void ShopPopup::SetItems(const std::string& category) {
  MainGameModel& model = MainGameModel::Instance();
  const std::vector<ShopItem> items = model.AvailableShopItems(shopType, category);  // name order
  // Set on every category change, so the label also disappears again when the next category has
  // items.
  if (engine::Text* label = soldOutLabel.Get()) label->GetGameObject().SetActive(items.empty());
  CreateScrollList<ShopItem, ShopItemView>(ContentOf(scrollRect.Get()), items, ShopItemView::kTemplatePath,
                                           [this, &model](const ShopItem& item, ShopItemView* card) {
                                             if (card == nullptr) return;
                                             SpritePtr sprite = model.GetShopItemSprite(item);
                                             if (sprite == nullptr) return;
                                             card->SetData(sprite, item, [this](const ShopItem& i, bool selected) {
                                               OnSelection(i, selected);
                                             });
                                             // A card already in the cart shows its check mark again.
                                             card->isSelected = std::any_of(
                                                 purchasedItems.begin(), purchasedItems.end(),
                                                 [&](const ShopItem& chosen) { return chosen.ImageName == item.ImageName; });
                                             card->ToggleCheckIcon();
                                           });
  ScrollToTop(scrollRect.Get(), true);
}

// Cart entries are matched by ImageName, the same key SetItems uses to restore the check marks.
// Deselecting removes the first match and does nothing if there is none.
void ShopPopup::OnSelection(const ShopItem& item, bool selected) {
  if (selected) {
    purchasedItems.push_back(item);
  } else {
    auto found = std::find_if(purchasedItems.begin(), purchasedItems.end(),
                              [&](const ShopItem& entry) { return entry.ImageName == item.ImageName; });
    if (found != purchasedItems.end()) purchasedItems.erase(found);
  }
  UpdateTotals();
}

void ShopPopup::UpdateTotals() {
  std::int64_t coins = 0, diamonds = 0;
  // Any payment type other than Coin counts as diamonds. Two coin items at 100 and 250 and one
  // other at 5 give "350" and "5".
  for (const auto& item : purchasedItems) (item.PaymentType == MainGameModel::Coin ? coins : diamonds) += item.Price;
  // The popup writes plain integers, without digit grouping.
  if (engine::Text* t = totalCoins.Get()) t->SetText(std::to_string(coins));
  if (engine::Text* t = totalDiamonds.Get()) t->SetText(std::to_string(diamonds));
}

void ShopPopup::OnPurchase() {
  MainGameModel& model = MainGameModel::Instance();
  // No message on success: the bought cards leave the list.
  SaveFailures::Take();
  const PurchaseStatus status = model.BuyShopItems(purchasedItems);
  // A failed purchase returns before Setup, so this method leaves the cart and the list as they
  // were and the player can try again.
  if (status != PurchaseStatus::OK) {
    std::string message = PurchaseMessage(status);
    if (status == PurchaseStatus::UNKNOWN_ERROR) message = WithSaveFailure(std::move(message));
    CommonPopup::Instance().Show(message, std::nullopt, nullptr);
    return;
  }
  // Setup empties the cart and returns to the first category, or closes the popup if none is left.
  // It receives a reference to the very member it assigns, which is harmless for std::string.
  Setup(shopType);
}

}  // namespace game
