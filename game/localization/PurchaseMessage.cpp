/*
 * Turns a purchase status into player text, taking most wordings from the term tables and one from
 * the screen labels.
 */
#include "game/localization/PurchaseMessage.h"

#include "game/localization/LocalizeTerms.h"
#include "game/localization/ScreenLabels.h"

namespace game {

std::string PurchaseMessage(PurchaseStatus status) {
  const LocalizeTerms& terms = LocalizeTerms::Instance();
  switch (status) {
    case PurchaseStatus::OK: return terms.TransactionComplete();
    case PurchaseStatus::NOT_ENOUGH_MONEY: return terms.MoneyNotEnough();
    case PurchaseStatus::ALREADY_PURCHASED: return terms.AlreadyPurchased();
    case PurchaseStatus::ITEM_NOT_FOUND: return terms.ItemNotFound();
    case PurchaseStatus::UNKNOWN_ERROR: return terms.UnknownError();
    // This English sentence is the lookup key: if it differs from its row in ShopScreenLabels,
    // every language shows the English.
    case PurchaseStatus::POCKET_FULL: return ScreenLabel("That would be more than your pocket can hold.");
  }
  return "";
}

}  // namespace game
