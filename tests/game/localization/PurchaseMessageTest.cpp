// What the screens tell the player for each outcome of a money operation: the status's term
// in the current language, the one refusal no term names as a screen label, and nothing for
// a value that is no status.

#include "game/localization/PurchaseMessage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/localization/LocalizeTerms.h"

namespace {

using game::DisplayLanguage;
using game::PurchaseStatus;

class PurchaseMessageTest : public ::testing::Test {
 protected:
  PurchaseMessageTest() {
    game::TermTable english{{"transactionComplete", "Done"},     {"moneyNotEnough", "Too little"},
                            {"alreadyPurchased", "Yours already"}, {"itemNotFound", "Not for sale"},
                            {"unknownError", "Not saved"}};
    game::TermTable thai{{"transactionComplete", "เสร็จ"}, {"moneyNotEnough", "ไม่พอ"}};
    game::LocalizeTerms::Instance().SetTables(english, {}, thai);
  }
  ~PurchaseMessageTest() override { game::LocalizeTerms::Instance().ChangeLanguage(DisplayLanguage::ENGLISH); }
};

TEST_F(PurchaseMessageTest, EachStatusIsToldByItsTermInTheCurrentLanguage) {
  struct Case {
    DisplayLanguage language;
    PurchaseStatus status;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {DisplayLanguage::ENGLISH, PurchaseStatus::OK, "Done"},
      {DisplayLanguage::ENGLISH, PurchaseStatus::NOT_ENOUGH_MONEY, "Too little"},
      {DisplayLanguage::ENGLISH, PurchaseStatus::ALREADY_PURCHASED, "Yours already"},
      {DisplayLanguage::ENGLISH, PurchaseStatus::ITEM_NOT_FOUND, "Not for sale"},
      {DisplayLanguage::ENGLISH, PurchaseStatus::UNKNOWN_ERROR, "Not saved"},
      {DisplayLanguage::ENGLISH, PurchaseStatus::POCKET_FULL, "That would be more than your pocket can hold."},
      {DisplayLanguage::THAI, PurchaseStatus::OK, "เสร็จ"},
      {DisplayLanguage::THAI, PurchaseStatus::NOT_ENOUGH_MONEY, "ไม่พอ"},
      {DisplayLanguage::THAI, PurchaseStatus::ITEM_NOT_FOUND, "Not for sale"},  // missing there: English
      {DisplayLanguage::JAPANESE, PurchaseStatus::POCKET_FULL, "これ以上は持ちきれません。"},
      // The value once used for a success that says nothing, and one no operation returns.
      {DisplayLanguage::ENGLISH, static_cast<PurchaseStatus>(1), ""},
      {DisplayLanguage::ENGLISH, static_cast<PurchaseStatus>(42), ""},
  };
  for (const Case& c : cases) {
    game::LocalizeTerms::Instance().ChangeLanguage(c.language);
    EXPECT_EQ(game::PurchaseMessage(c.status), c.expected) << static_cast<int>(c.status);
  }
}

}  // namespace
