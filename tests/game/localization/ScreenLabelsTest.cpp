/*
 * Checks that a screen label, looked up by its English text and a language, comes back translated,
 * or unchanged when there is no translation.
 */
#include "game/localization/ScreenLabels.h"

#include <gtest/gtest.h>

namespace {

using game::DisplayLanguage;

TEST(ScreenLabelsTest, EveryLanguageHasItsLabelAndUnknownLabelsStayEnglish) {
  struct Case {
    const char* english;
    DisplayLanguage language;
    const char* expected;
  };
  // The last two rows have no translation: the unknown label and the empty one return as given,
  // though the language is not English.
  const Case cases[] = {
      {"Gender", DisplayLanguage::ENGLISH, "Gender"},   {"Gender", DisplayLanguage::JAPANESE, "性別"},
      {"Gender", DisplayLanguage::THAI, "เพศ"},           {"Make up", DisplayLanguage::JAPANESE, "メイク"},
      {"Accessories", DisplayLanguage::THAI, "เครื่องประดับ"}, {"Dress up", DisplayLanguage::JAPANESE, "着せ替え"},
      {"Unknown", DisplayLanguage::THAI, "Unknown"},     {"", DisplayLanguage::JAPANESE, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(game::ScreenLabel(c.english, c.language), c.expected) << c.english;
}

}  // namespace
