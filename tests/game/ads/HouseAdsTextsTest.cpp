// The house ads' words in each language: every one of them comes from the labels, none
// is left in English where the language has its own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ads/HouseAdsSetup.h"
#include "game/localization/ScreenLabels.h"

namespace game::testing {
namespace {

std::vector<std::string> Words(const engine::ads::HouseAdTexts& texts) {
  std::vector<std::string> words = texts.headlines;
  words.insert(words.end(), {texts.adMark, texts.rewardEarned, texts.rewardIn});
  return words;
}

TEST(HouseAdsTextsTest, EachLanguageHasItsOwnWordForEveryText) {
  const std::vector<std::string> english = Words(HouseAdsSetup::Texts(DisplayLanguage::ENGLISH));
  ASSERT_EQ(HouseAdsSetup::Texts(DisplayLanguage::ENGLISH).headlines.size(), HouseAdsSetup::Creatives().size());
  for (std::size_t i = 0; i < HouseAdsSetup::Creatives().size(); ++i)
    EXPECT_EQ(english[i], HouseAdsSetup::Creatives()[i].headline) << "English is the creatives' own";
  for (DisplayLanguage language : {DisplayLanguage::JAPANESE, DisplayLanguage::THAI}) {
    const std::vector<std::string> words = Words(HouseAdsSetup::Texts(language));
    ASSERT_EQ(words.size(), english.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
      if (english[i] == "Frillora") continue;  // the game's name is the same everywhere
      EXPECT_NE(words[i], english[i]) << "left in English in language " << static_cast<int>(language);
      EXPECT_FALSE(words[i].empty());
    }
    EXPECT_NE(HouseAdsSetup::Texts(language).rewardIn.find("{0}"), std::string::npos) << "the seconds have a place";
  }
}

TEST(HouseAdsTextsTest, TheConfigCarriesTheWords) {
  const engine::ads::HouseAdsConfig config = HouseAdsSetup::Config();
  EXPECT_EQ(config.texts.headlines.size(), config.creatives.size());
  EXPECT_FALSE(config.texts.adMark.empty());
}

}  // namespace
}  // namespace game::testing
