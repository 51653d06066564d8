#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/TextLayout.h"

namespace enginetest {
namespace {

using engine::TextLayout;
using ::testing::ElementsAreArray;

// Ten units per character, whatever the script.
float TenPerCharacter(std::string_view s) { return 10.0f * static_cast<float>(TextLayout::CodePointCount(s)); }

struct WrapCase {
  const char* name;
  std::string text;
  float width;
  std::vector<std::string> lines;
};

class WrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTest, BreaksWhereTheRulesAllow) {
  const WrapCase& c = GetParam();
  EXPECT_THAT(TextLayout::Wrap(c.text, c.width, TenPerCharacter), ElementsAreArray(c.lines)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WrapTest,
    ::testing::Values(WrapCase{"empty", "", 100, {}},
                      WrapCase{"fits", "Hello", 100, {"Hello"}},
                      WrapCase{"at spaces", "Buy the red dress", 80, {"Buy the", "red", "dress"}},
                      WrapCase{"long word cut", "Abcdefghij", 40, {"Abcd", "efgh", "ij"}},
                      WrapCase{"new lines kept", "One\n\nTwo", 100, {"One", "", "Two"}},
                      WrapCase{"no width: lines only", "A long line\nB", -1, {"A long line", "B"}},
                      // Japanese breaks anywhere, but never puts a full stop first on a line.
                      WrapCase{"japanese", "きせかえ。たのしい", 40, {"きせか", "え。たの", "しい"}},
                      // A Thai vowel mark stays with its consonant even where the
                      // consonant alone would still fit.
                      WrapCase{"thai marks", "\u0E01\u0E34\u0E01\u0E34\u0E01\u0E34", 30, {"\u0E01\u0E34", "\u0E01\u0E34", "\u0E01\u0E34"}}),
    [](const auto& p) {
      std::string n = p.param.name;
      for (char& ch : n)
        if (ch == ' ' || ch == ':') ch = '_';
      return n;
    });

TEST(TextLayoutTest, Utf8HelpersCountAndCutWholeCharacters) {
  std::string mixed = "aé日\U0001F600";
  EXPECT_EQ(TextLayout::CodePointCount(mixed), 4u);
  EXPECT_EQ(TextLayout::TruncateCodePoints(mixed, 3), "aé日");
  EXPECT_EQ(TextLayout::DropLastCodePoint(mixed), "aé日");
  EXPECT_EQ(TextLayout::DropLastCodePoint("日"), "");
  // Broken bytes count one each and never read past the end.
  EXPECT_EQ(TextLayout::CodePointCount(std::string("a\xE3\x81", 3)), 3u);
}

}  // namespace
}  // namespace enginetest
