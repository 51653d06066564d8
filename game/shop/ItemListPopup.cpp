/*
 * Both ways of showing the popup run the same steps: Open creates it and sets its title,
 * CreateScrollList makes the entries, and ShowList resets the scrolling and plays the opening.
 * ShowList comes last so that the reset works on the filled list.
 */
#include "game/shop/ItemListPopup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Helpers.h"
#include "game/gacha/GachaListItem.h"
#include "game/localization/LocalizeTerms.h"
#include "game/localization/ScreenLabels.h"
#include "game/shop/ItemListItem.h"
#include "game/shop/ShopText.h"

namespace game {
namespace {

// Null when the popup has no scroll view or the view has no content.
engine::GameObject* ListOf(ItemListPopup& popup) {
  engine::ScrollRect* view = popup.scrollRect.Get();
  engine::Transform* content = view ? view->content.Get() : nullptr;
  return content ? &content->GetGameObject() : nullptr;
}

}  // namespace

ItemListPopup* ItemListPopup::Open(const std::string& title) {
  auto* popup = Create<ItemListPopup>(kTemplatePath);
  if (popup == nullptr) return nullptr;
  if (engine::Text* name = popup->packName.Get()) name->SetText(title);
  if (engine::Text* line = popup->progress.Get()) line->SetText("");
  return popup;
}

// Inertia is off while the popup animates in, so the list rests at its top; the callback turns it
// back on.
void ItemListPopup::ShowList() {
  engine::ScrollRect* view = scrollRect.Get();
  if (view != nullptr) {
    view->inertia = false;
    view->StopMovement();
  }
  ScrollToTop(view, true);
  // The callback runs later, when the view may be gone, so it holds a Ref and asks it again.
  engine::Ref<engine::ScrollRect> list = view;
  ShowWithAnimation([list] {
    if (engine::ScrollRect* v = list.Get()) v->inertia = true;
  });
}

ItemListPopup* ItemListPopup::Show(const std::vector<ShopSprite>& packs, const std::string& label) {
  ItemListPopup* popup = Open(label);
  if (popup == nullptr) return nullptr;
  CreateScrollList<ShopSprite, ItemListItem>(ListOf(*popup), packs, ItemListItem::kTemplatePath,
                                             [](const ShopSprite& entry, ItemListItem* item) {
                                               if (item != nullptr) item->SetIcon(entry.sprite, entry.type);
                                             });
  popup->ShowList();
  return popup;
}

ItemListPopup* ItemListPopup::ShowGachaContent(const SpriteList& gachaSpites, const std::vector<std::string>& gotItems) {
  ItemListPopup* popup = Open(LocalizeTerms::Instance().PackContents());
  if (popup == nullptr) return nullptr;
  int won = 0;
  CreateScrollList<SpritePtr, GachaListItem>(
      ListOf(*popup), gachaSpites, GachaListItem::kTemplatePath, [&](const SpritePtr& sprite, GachaListItem* item) {
        // The sprite's name is cleaned before it is looked up, so gotItems must hold cleaned
        // names. A null sprite counts as not won but still adds to the total.
        const bool isChecked =
            sprite && std::find(gotItems.begin(), gotItems.end(), CleanedSpriteName(sprite->name)) != gotItems.end();
        if (isChecked) ++won;
        if (item != nullptr) item->SetIcon(sprite, isChecked);
      });
  // The count is complete only after CreateScrollList has run, so this line cannot be written
  // earlier.
  if (engine::Text* line = popup->progress.Get()) {
    line->SetText(FormatNumbers(ScreenLabel("Won {0} / {1}"), won, static_cast<int>(gachaSpites.size())));
  }
  popup->ShowList();
  return popup;
}

}  // namespace game
