/*
 * Lists the packs that pass the chosen filter and buys one when its card asks for it. Setup does
 * all the drawing, from tabs to cards, and OnPurchase ends by calling it again, so the page
 * follows the model after each try.
 */
#include "game/shop/ShopPackPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/SaveFailure.h"
#include "game/core/SpriteModel.h"
#include "game/localization/PurchaseMessage.h"
#include "game/localization/SaveFailureText.h"
#include "game/model/MainGameModel.h"
#include "game/shop/ShopPackItemView.h"
#include "game/ui/CommonPopup.h"

namespace game {

void ShopPackPanel::Setup(PackType type) {
  currentType = type;
  for (std::size_t i = 0; i < filterTabs.size(); ++i) {
    if (engine::Image* tab = filterTabs[i].Get()) {
      // A tab is matched by position, so filterTabs must be in the order of PackType's numeric
      // values: for a type of value 1, the tab at index 1 is the selected one.
      const bool chosen = static_cast<int>(i) == static_cast<int>(type);
      tab->SetSprite(SpriteModel::Instance().GetUISpriteByName(chosen ? "tab_selected" : "tab_idle"));
    }
  }
  const std::vector<ShopItemPack> packs = MainGameModel::Instance().AvailablePacks(type);
  if (engine::GameObject* empty = emptyListMessage.Get()) empty->SetActive(packs.empty());
  engine::ScrollRect* view = scrollRect.Get();
  engine::Transform* content = view ? view->content.Get() : nullptr;
  CreateScrollList<ShopItemPack, ShopPackItemView>(
      content ? &content->GetGameObject() : nullptr, packs, ShopPackItemView::kTemplatePath,
      [this](const ShopItemPack& pack, ShopPackItemView* card) {
        if (card != nullptr) card->SetContent(pack, [this](const ShopItemPack& p) { OnPurchase(p); });
      });
  ScrollToLeft(view, true);
}

void ShopPackPanel::OnPurchase(const ShopItemPack& pack) {
  // Unlike the item shop, a pack purchase is told on success too.
  SaveFailures::Take();
  CommonPopup::Instance().Show(WithSaveFailure(PurchaseMessage(MainGameModel::Instance().BuyPack(pack))), std::nullopt,
                               nullptr);
  // Runs whatever the outcome, with the filter kept; the list also scrolls back to its left end.
  Setup(currentType);
}

}  // namespace game
