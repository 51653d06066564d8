/*
 * Builds the node trees of the money bar, the exchange popup and the reward popup in code, and
 * registers one builder under each template path. A builder hangs its nodes below the given
 * parent, hands the labels and pictures that change at run time to the component through its
 * public fields, and returns the root. The components hold the behaviour; only layout and wiring
 * are done here.
 */
#include "game/shop/MoneyTemplates.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizeText.h"
#include "game/localization/ScreenLabels.h"
#include "game/shop/ExchangeMoneyPopup.h"
#include "game/shop/GotItemPopup.h"
#include "game/shop/MoneyBar.h"
#include "game/ui/UiFactory.h"

namespace game {
namespace {

using engine::GameObject;

// One side of the bar: the currency's icon in a pill with the balance beside it.
engine::Text* NewBalance(GameObject* bar, const char* name, const char* icon, float x) {
  // Icon and amount are placed relative to this node, so a whole side moves with x. At x -260 and
  // 260 the 456 wide sides span -488 to -32 and 32 to 488, which keeps them apart and inside the
  // 1060 wide bar.
  GameObject* side = ui::NewNode(bar, name, {x, 0}, {456, 94});
  ui::NewImage(side, "Pill", "money_pill", {0, 0});
  ui::NewImage(side, "Icon", icon, {-178, 2});
  engine::Text* amount = ui::NewText(side, "Amount", "0", 52, {34, 2}, {330, 80});
  return amount;
}

GameObject* BuildMoneyBar(GameObject* parent) {
  GameObject* bar = ui::NewNode(parent, "MoneyBar", {0, 0}, {1060, 120});
  ui::NewImage(bar, "Backdrop", "money_bar", {0, 0});
  // The bar's component reads the balances itself, so the "0" in both amounts only stands until
  // its first update.
  auto* money = bar->AddComponent<MoneyBar>();
  money->coin = NewBalance(bar, "Coins", "coin", -260);
  money->diamond = NewBalance(bar, "Diamonds", "diamond", 260);
  return bar;
}

GameObject* BuildExchangePopup(GameObject* parent) {
  // Three results come back: the root to return, the frame that carries the visible parts, and the
  // component whose fields are filled below.
  auto [root, frame, popup] = ui::NewFramedPopup<ExchangeMoneyPopup>(parent, ExchangeMoneyPopup::kObjectName);

  ui::NewPopupTitle(frame, ScreenLabel("Exchange"), 64);
  // The rate: so many coins for so many diamonds, both ways.
  GameObject* rate = ui::NewNode(frame, "Rate", {0, 250}, {820, 130});
  ui::NewImage(rate, "Pill", "money_pill", {0, 0}, {820, 120});
  ui::NewImage(rate, "CoinIcon", "coin", {-330, 2});
  popup->coin = ui::NewText(rate, "Coin", "", 56, {-170, 2}, {230, 90});
  ui::NewImage(rate, "Arrows", "glyph_exchange", {0, 2}, {90, 90});
  ui::NewImage(rate, "DiamondIcon", "diamond", {150, 2});
  popup->dia = ui::NewText(rate, "Dia", "", 56, {290, 2}, {200, 90});

  engine::Button* forDia = ui::NewButton(frame, "DiaButton", "button_wide_pink", {0, 50}, {},
                                         ui::Bind(popup, &ExchangeMoneyPopup::OnForDia));
  // Icon and label are children of the button, so they follow it when it is moved or hidden.
  ui::NewImage(&forDia->GetGameObject(), "Icon", "diamond", {-290, 6});
  popup->diaButtonLabel = ui::NewText(&forDia->GetGameObject(), "Label", "", 56, {40, 6}, {520, 120});
  engine::Button* forCoin =
      ui::NewButton(frame, "CoinButton", "button_wide", {0, -140}, {}, ui::Bind(popup, &ExchangeMoneyPopup::OnForCoin));
  ui::NewImage(&forCoin->GetGameObject(), "Icon", "coin", {-290, 6});
  popup->coinButtonLabel = ui::NewText(&forCoin->GetGameObject(), "Label", "", 56, {40, 6}, {520, 120});
  popup->status = ui::NewText(frame, "Status", "", 48, {0, -350}, {800, 150});
  ui::NewPopupCross(frame, popup);
  return root;
}

GameObject* BuildGotItemPopup(GameObject* parent) {
  auto [root, frame, popup] = ui::NewFramedPopup<GotItemPopup>(parent, "GotItemPopup");

  ui::NewPopupTitle(frame, ScreenLabel("You won!"), 64);
  ui::NewImage(frame, "Burst", "reward_burst", {0, 90});
  GameObject* holder = ui::NewNode(frame, "Item", {0, 90}, {300, 300});
  // The prize is known only when the popup is shown, so the picture gets a fixed size here and the
  // component keeps a reference to it.
  popup->itemImage = ui::NewImage(holder, "ItemImage", "", {0, 0}, {300, 300});
  popup->itemName = ui::NewText(frame, "ItemName", "", 48, {0, -250}, {760, 80});
  engine::Button* ok =
      ui::NewButton(frame, "OkButton", "button_wide_pink", {0, -400}, {}, ui::Bind(popup, &GotItemPopup::OnClose));
  auto* okLabel = ui::NewText(&ok->GetGameObject(), "Label", "close", 60, {0, 6}, {700, 130});
  // The component is given the same word the label already shows, so its record and the screen
  // agree from the start.
  okLabel->GetGameObject().AddComponent<LocalizeText>()->lastDisplayText = "close";
  ui::NewPopupCross(frame, popup);
  return root;
}

}  // namespace

void RegisterMoneyTemplates() {
  engine::Templates::Register(MoneyBar::kTemplatePath, BuildMoneyBar);
  engine::Templates::Register(ExchangeMoneyPopup::kTemplatePath, BuildExchangePopup);
  engine::Templates::Register(GotItemPopup::kTemplatePath, BuildGotItemPopup);
}

}  // namespace game
