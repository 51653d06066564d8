/*
 * Builds the shop's cards, list entries and popups as object trees and registers each builder
 * under its template path. RegisterShopTemplates passes the builders as functions and doesn't call
 * them itself. A builder takes a parent, creates a root, adds the view component and stores the
 * created widgets in that component's public fields, which is how the view later finds its label
 * or icon. Names, prices and most pictures start empty or with a placeholder for the view to
 * replace. The builders keep no shared state, so one template can be built many times.
 */
#include "game/shop/ShopTemplates.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/gacha/GachaListItem.h"
#include "game/localization/ScreenLabels.h"
#include "game/shop/ItemListItem.h"
#include "game/shop/ItemListPopup.h"
#include "game/shop/ShopItemView.h"
#include "game/shop/ShopPackItemView.h"
#include "game/shop/ShopPopup.h"
#include "game/sound/ButtonSound.h"
#include "game/ui/SimpleImage.h"
#include "game/ui/UiFactory.h"

namespace game {
namespace {

using engine::GameObject;

// The name under the picture of a list entry (182 x 182).
constexpr int kEntryNameSize = 26;
// The name box covers y -88 to -52, inside the lower edge of the 182 tile at -91. It overlaps the
// 130 high icon, which ends at -65, by 13 units.
constexpr engine::Vector2 kEntryNameAt{0, -70};
constexpr engine::Vector2 kEntryNameBox{174, 36};

// A transparent image over the whole object, so a press anywhere on it counts.
engine::Image* HitArea(GameObject* object) {
  auto* hit = object->AddComponent<engine::Image>();
  hit->SetColor({1, 1, 1, 0});
  return hit;
}

// An item card: the picture on its tile, the price pill under it, the cart's check mark
// and the "owned" ribbon.
GameObject* BuildShopItemView(GameObject* parent) {
  // The whole card acts as one button, so the hit area, the view, the button and its sound all sit
  // on the root.
  GameObject* root = ui::NewNode(parent, "ShopItemView", {}, {220, 300});
  HitArea(root);
  auto* card = root->AddComponent<ShopItemView>();
  // The listener holds a plain pointer to the card. Card and button are components of the same
  // object, so they belong together for its lifetime.
  root->AddComponent<engine::Button>()->onClick.AddPersistentListener([card] { card->OnClick(); });
  root->AddComponent<ButtonSound>();
  card->background = ui::NewImage(root, "Background", "button_01aa", {0, 40});
  GameObject* holder = ui::NewNode(root, "Picture", {0, 44}, {130, 130});
  card->icon = ui::NewImage(holder, "Icon", "", {0, 0}, {130, 130});
  engine::Image* price = ui::NewImage(root, "PriceBackground", "price_coin", {0, -110}, {200, 64});
  price->SetType(engine::Image::Type::Sliced);
  // Borders of 30 on a height of 64 leave a strip of 4 in the middle; across the width of 200, the
  // middle 140 are what stretches.
  price->SetBorder({30, 30, 30, 30});
  card->priceBackground = price;
  card->paymentIcon = ui::NewImage(root, "PaymentIcon", "coin", {-68, -110}, {52, 52});
  card->label = ui::NewText(root, "Price", "", 40, {22, -108}, {130, 56});
  engine::Image* owned = ui::NewImage(root, "Owned", "owned_ribbon", {0, -34});
  ui::NewText(&owned->GetGameObject(), "Label", ScreenLabel("Owned"), 32, {0, 2}, {160, 48});
  // Ribbon and check mark start hidden, so a fresh card looks neither owned nor chosen until the
  // view says otherwise.
  owned->GetGameObject().SetActive(false);
  card->ownedMark = &owned->GetGameObject();
  engine::Image* check = ui::NewImage(root, "Check", "check_badge", {80, 120});
  check->GetGameObject().SetActive(false);
  card->checkedIcon = check;
  return root;
}

// A pack card: the pack's picture, its price and the buy and content buttons.
GameObject* BuildShopPackItemView(GameObject* parent) {
  // Unlike the item card, this root has neither hit area nor button: a press counts on the buy and
  // detail buttons, not on the picture.
  GameObject* root = ui::NewNode(parent, "ShopPackItemView", {}, {500, 620});
  engine::Image* back = ui::NewImage(root, "Card", "panel_inner", {0, 0}, {500, 620});
  back->SetType(engine::Image::Type::Sliced);
  back->SetBorder({60, 60, 60, 60});
  auto* card = root->AddComponent<ShopPackItemView>();
  // The pack picture and the coin icon are starting values; the view holds references to both and
  // can exchange them for its pack.
  card->bg = ui::NewImage(root, "Picture", "pack_01", {0, 120}, {460, 304});
  GameObject* price = ui::NewNode(root, "Price", {0, -110}, {300, 80});
  ui::NewImage(price, "Pill", "money_pill", {0, 0}, {300, 80});
  card->paymentIcon = ui::NewImage(price, "PaymentIcon", "coin", {-100, 2}, {60, 60});
  card->label = ui::NewText(price, "Label", "", 46, {30, 2}, {200, 70});
  engine::Button* buy = ui::NewButton(root, "BuyButton", "button_pill_pink", {-60, -228}, {300, 110},
                                      ui::Bind(card, &ShopPackItemView::OnChooseItem));
  ui::NewText(&buy->GetGameObject(), "Label", ScreenLabel("Buy"), 48, {0, 4}, {260, 90});
  ui::NewButton(root, "DetailButton", "button_info", {168, -228}, {110, 110},
                ui::Bind(card, &ShopPackItemView::OnDetail));
  return root;
}

GameObject* BuildItemListPopup(GameObject* parent) {
  // The helper returns three parts: root is what the template hands back, frame is the parent for
  // the visible content, and popup is the component whose fields are filled below.
  auto [root, frame, popup] = ui::NewFramedPopup<ItemListPopup>(parent, "ItemListPopup");
  popup->packName = ui::NewPopupTitle(frame, "", 60);
  popup->progress = ui::NewText(frame, "Progress", "", 44, {0, 370}, {760, 70});
  // Four columns of 182 take 728 of the 820 units, leaving 92 for gaps. The cell size equals the
  // size of the entries built by BuildItemListItem.
  popup->scrollRect = ui::NewScrollArea(frame, "List", {0, -90}, {820, 820}, true, ui::ScrollGrid{{182, 182}, 4});
  ui::NewPopupCross(frame, popup);
  return root;
}

// The item shop of one type as a popup: categories in a row, the cards in a grid, the cart.
GameObject* BuildShopPopup(GameObject* parent) {
  auto [root, frame, popup] = ui::NewFramedPopup<ShopPopup>(parent, "ShopPopup");
  ui::NewPopupTitle(frame, ScreenLabel("Shop"), 60);
  // The category row spans y 215 to 385 and the item area below it 200 to -320, so 15 units
  // separate them. A taller row needs the grid moved or shortened.
  popup->categoryScroll = ui::NewScrollView(frame, "Categories", {0, 300}, {820, 170}, false, 16);
  // The cell size must stay equal to the root size in BuildShopItemView, 220 x 300, because the
  // grid is filled with those cards.
  popup->scrollRect = ui::NewScrollArea(frame, "Items", {0, -60}, {820, 520}, true, ui::ScrollGrid{{220, 300}, 3});
  // Centred on the item area, since it stands in for the cards; ShopPopup::SetItems shows it when
  // a category is empty and hides it otherwise.
  popup->soldOutLabel = ui::NewText(frame, "SoldOut", ScreenLabel("Sold out"), 60, {0, -60}, {700, 120});
  GameObject* totals = ui::NewNode(frame, "Totals", {-150, -420}, {500, 100});
  ui::NewImage(totals, "Pill", "money_pill", {0, 0}, {500, 96});
  ui::NewImage(totals, "CoinIcon", "coin", {-200, 2}, {56, 56});
  popup->totalCoins = ui::NewText(totals, "Coins", "0", 44, {-80, 2}, {180, 80});
  ui::NewImage(totals, "DiamondIcon", "diamond", {40, 2}, {58, 48});
  popup->totalDiamonds = ui::NewText(totals, "Diamonds", "0", 44, {160, 2}, {180, 80});
  engine::Button* buy =
      ui::NewButton(frame, "BuyButton", "button_small_pink", {260, -420}, {}, ui::Bind(popup, &ShopPopup::OnPurchase));
  ui::NewText(&buy->GetGameObject(), "Label", ScreenLabel("Buy"), 44, {0, 4}, {200, 90});
  ui::NewPopupCross(frame, popup);
  return root;
}

GameObject* BuildItemListItem(GameObject* parent) {
  GameObject* root = ui::NewNode(parent, "ItemListItem", {}, {182, 182});
  auto* item = root->AddComponent<ItemListItem>();
  item->background = ui::NewImage(root, "Background", "tab07", {0, 0}, {182, 182});
  item->icon = ui::NewImage(root, "Icon", "", {0, 0}, {130, 130});
  // Background, icon and name are all stored in the view, whereas the gacha entry below keeps no
  // reference to its background, which therefore stays the same for each entry.
  item->nameLabel = ui::NewText(root, "Name", "", kEntryNameSize, kEntryNameAt, kEntryNameBox, ui::kInk);
  return root;
}

GameObject* BuildGachaListItem(GameObject* parent) {
  GameObject* root = ui::NewNode(parent, "GachaListItem", {}, {182, 182});
  ui::NewImage(root, "Background", "cell", {0, 0}, {182, 182});
  auto* item = root->AddComponent<GachaListItem>();
  item->icon = ui::NewImage(root, "Icon", "", {0, 0}, {130, 130});
  item->nameLabel = ui::NewText(root, "Name", "", kEntryNameSize, kEntryNameAt, kEntryNameBox, ui::kInk);
  // Offset towards the upper right corner of the tile and handed to the view as checkMask, which
  // controls when it is seen.
  engine::Image* check = ui::NewImage(root, "Check", "check_badge", {58, 58});
  item->checkMask = check;
  return root;
}

}  // namespace

// The paths are the kTemplatePath constants that the callers use for creation, as ShopPopup::Show
// does, so a path changes in one place. The category buttons of ShopPopup are not registered here:
// ShopScene::Register gets them from DressupTemplates, and a screen that opens the popup on its
// own needs both.
void RegisterShopTemplates() {
  engine::Templates::Register(ShopItemView::kTemplatePath, BuildShopItemView);
  engine::Templates::Register(ShopPackItemView::kTemplatePath, BuildShopPackItemView);
  engine::Templates::Register(ItemListPopup::kTemplatePath, BuildItemListPopup);
  engine::Templates::Register(ItemListItem::kTemplatePath, BuildItemListItem);
  engine::Templates::Register(ShopPopup::kTemplatePath, BuildShopPopup);
  engine::Templates::Register(GachaListItem::kTemplatePath, BuildGachaListItem);
  ui::RegisterSimpleImage();
}

}  // namespace game
