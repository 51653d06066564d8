/*
 * Shows the two exchange rates and turns each button press into one exchange by the game model.
 * Both buttons lead to Exchange, which differs only in the currency wanted, and the model's answer
 * becomes the status text.
 */
#include "game/shop/ExchangeMoneyPopup.h"

#include <optional>

#include "engine/ui/Text.h"
#include "game/core/Helpers.h"
#include "game/core/SaveFailure.h"
#include "game/localization/LocalizeTerms.h"
#include "game/localization/PurchaseMessage.h"
#include "game/localization/SaveFailureText.h"
#include "game/model/MainGameModel.h"
#include "game/ui/CommonPopup.h"

namespace game {
namespace {

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.Get()) t->SetText(text);
}

}  // namespace

ExchangeMoneyPopup* ExchangeMoneyPopup::Show(std::function<void()> closeCallback) {
  auto* popup = Create<ExchangeMoneyPopup>(kTemplatePath);
  // No popup was made, so closeCallback is dropped without being called; callers must handle the
  // null result.
  if (popup == nullptr) return nullptr;
  const LocalizeTerms& terms = LocalizeTerms::Instance();
  SetLabel(popup->status, "");
  SetLabel(popup->coin, ToCommaFormat(MainGameModel::RateCoinPerDia));
  SetLabel(popup->dia, ToCommaFormat(MainGameModel::RateDiaPerCoin));
  SetLabel(popup->coinButtonLabel, terms.GetCoin());
  SetLabel(popup->diaButtonLabel, terms.GetDia());
  popup->closeCallback = std::move(closeCallback);
  popup->ShowWithAnimation(nullptr);
  return popup;
}

void ExchangeMoneyPopup::OnForDia() { Exchange(MainGameModel::Diamond); }

void ExchangeMoneyPopup::OnForCoin() { Exchange(MainGameModel::Coin); }

void ExchangeMoneyPopup::Exchange(const std::string& desiredType) {
  // Drops any save failure left from earlier work, so that the one taken after the exchange
  // belongs to this press.
  SaveFailures::Take();
  const std::string message = PurchaseMessage(MainGameModel::Instance().ExchangeMoney(desiredType));
  SetLabel(status, message);
  // The result message is repeated in front of the cause, since the exchange's outcome and the
  // failed save are separate facts.
  if (std::optional<SaveFailure> failure = SaveFailures::Take())
    CommonPopup::Instance().Show(message + "\n" + SaveFailureText(*failure), std::nullopt, nullptr);
}

}  // namespace game
