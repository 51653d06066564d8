/*
 * Checks number formatting, sprite-name clean-up, small collection helpers and the development log
 * switch against fixed expected values. Grouping is tried both with a culture passed in and with
 * the one found in the environment. The locale variables and the log switch are process-wide, so
 * the tests that change them use EXPECT, which carries on after a failure, and so still reach the
 * lines that put them back.
 */
#include "game/core/Helpers.h"

#include <gtest/gtest.h>

#include <cstdint>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/io/AtomicFile.h"
#include "game/core/Logger.h"
#include "engine/core/Log.h"

namespace {

// The .NET formatter's own output for "#,##0" per culture.
TEST(ToCommaFormat, MatchesDotNetForEveryCultureInTheReferenceTable) {
  auto text = engine::ReadWholeFile(std::filesystem::path(FRILLORA_TEST_FIXTURES) / "culture-format.json");
  ASSERT_TRUE(text);
  auto reference = nlohmann::json::parse(*text);
  const auto& numbers = reference["numbers"];
  for (const auto& [culture, expected] : reference["table"].items()) {
    // Locale names as the environment spells them: de_DE.UTF-8.
    std::string localeName = culture == "invariant" ? "C" : culture;
    // Only the first dash changes, so "de-DE" becomes "de_DE.UTF-8", while "invariant" becomes
    // plain "C" with no suffix.
    if (auto dash = localeName.find('-'); dash != std::string::npos) localeName[dash] = '_';
    localeName += culture == "invariant" ? "" : ".UTF-8";
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      EXPECT_EQ(game::ToCommaFormat(numbers[i].get<int>(), localeName), expected[i].get<std::string>())
          << culture << " " << numbers[i];
    }
  }
}

TEST(ToCommaFormat, UnknownCulturesUseCommas) {
  for (const char* culture : {"", "xx_YY", "tlh", "C.UTF-8", "POSIX"}) {
    EXPECT_EQ(game::ToCommaFormat(1234567, culture), "1,234,567") << culture;
  }
}

TEST(ToCommaFormat, SumsPastThe32BitRangeAreShownTruly) {
  // The 2LL makes this a 64-bit product: 2 * 2147483647 = 4294967294 would overflow an int.
  const std::int64_t twoMaxima = 2LL * INT32_MAX;
  EXPECT_EQ(game::ToCommaFormat(twoMaxima, "en-US"), "4,294,967,294");
  // INT64_MIN has no positive counterpart in 64 bits, so the digits cannot be had by simply
  // negating it.
  EXPECT_EQ(game::ToCommaFormat(INT64_MIN, "en-US"), "-9,223,372,036,854,775,808");
  EXPECT_EQ(game::ToCommaFormat(std::int64_t{0}, "de-DE"), "0");
}

TEST(ToCommaFormat, CurrentCultureComesFromTheEnvironmentInPosixOrder) {
  const char* names[] = {"LC_ALL", "LC_NUMERIC", "LANG"};
  std::vector<std::optional<std::string>> saved;
  for (const char* name : names) {
    const char* v = std::getenv(name);
    // The text is copied because later setenv calls may invalidate the getenv pointer; nullopt
    // keeps "unset" apart from "set but empty".
    saved.push_back(v ? std::optional<std::string>(v) : std::nullopt);
    unsetenv(name);
  }
  EXPECT_EQ(game::ToCommaFormat(-2500), "-2,500");
  // Each step sets a variable that outranks the ones before: LANG gives German dots, LC_NUMERIC
  // beats it, and LC_ALL beats both.
  setenv("LANG", "de_DE.UTF-8", 1);
  EXPECT_EQ(game::ToCommaFormat(-2500), "-2.500");
  setenv("LC_NUMERIC", "fr_FR.UTF-8", 1);
  EXPECT_EQ(game::ToCommaFormat(1000), "1\u00A0000");
  setenv("LC_ALL", "en_US.UTF-8", 1);
  EXPECT_EQ(game::ToCommaFormat(1000), "1,000");
  for (std::size_t i = 0; i < 3; ++i) {
    if (saved[i]) {
      setenv(names[i], saved[i]->c_str(), 1);
    } else {
      unsetenv(names[i]);
    }
  }
}

TEST(Helpers, CleanedSpriteNameDropsCloneAndOuterSpace) {
  // The last case shows a single pass: cutting the inner "(Clone)" forms a new one, which stays.
  // Inner spaces stay too, so "a (Clone) b" keeps both.
  const std::pair<const char*, const char*> cases[] = {
      {" dr_01(Clone) ", "dr_01"}, {"dr_01(Clone)(Clone)", "dr_01"}, {"ha_(Clone)02", "ha_02"},
      {"\tin_00\n", "in_00"},      {"sk_00", "sk_00"},               {"(Clone)", ""},
      {"a (Clone) b", "a  b"},     {"(Clo(Clone)ne)", "(Clone)"}};
  for (auto [in, out] : cases) EXPECT_EQ(game::CleanedSpriteName(in), out) << in;
}

TEST(Helpers, CollectionOperations) {
  std::vector<std::string> list{"a", "b"};
  game::AddUnique(list, std::string("a"));
  game::AddUnique(list, std::string("c"));
  EXPECT_EQ(list, (std::vector<std::string>{"a", "b", "c"}));

  engine::OrderedMap<std::string, std::string> outfit{{"in", "in_00"}, {"ey_0", ""}};
  // Updating a key keeps its place and a new key goes to the end, hence the order in, ey_0, sk.
  game::AddOrUpdate(outfit, "in", std::string("in_01"));
  game::AddOrUpdate(outfit, "sk", std::string("sk_00"));
  EXPECT_EQ(outfit.Keys(), (std::vector<std::string>{"in", "ey_0", "sk"}));
  EXPECT_EQ(*outfit.Find("in"), "in_01");

  EXPECT_TRUE(game::IsKeyExistValueNotNullEmpty(outfit, "in"));
  EXPECT_FALSE(game::IsKeyExistValueNotNullEmpty(outfit, "ey_0"));
  EXPECT_FALSE(game::IsKeyExistValueNotNullEmpty(outfit, "absent"));
}

TEST(Logger, WritesOnlyWhenDevelopmentLoggingIsOn) {
  std::vector<std::string> lines;
  engine::SetLogSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  const bool was = game::Logger::IsEnabled();
  game::Logger::SetEnabled(false);
  game::Logger::Log("hidden");
  game::Logger::SetEnabled(true);
  game::Logger::Log("shown");
  game::Logger::SetEnabled(was);
  // The sink holds a reference to the local list, so it must go before the test returns.
  engine::SetLogSink({});
  EXPECT_EQ(lines, std::vector<std::string>{"shown"});
}

}  // namespace
