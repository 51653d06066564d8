#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/TextLayout.h"
#include "engine/ui/ThaiWordBreaks.h"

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
                      // Latin: at spaces and after the hyphen inside a word; an overlong word
                      // goes to a line of its own before it is cut.
                      WrapCase{"hyphen", "A dress-up game", 80, {"A dress-", "up game"}},
                      WrapCase{"hyphen narrow", "A dress-up game", 60, {"A", "dress-", "up", "game"}},
                      WrapCase{"leading minus stays", "Win -50 coins", 50, {"Win", "-50", "coins"}},
                      WrapCase{"overlong word last", "Go extraordinary", 50, {"Go", "extra", "ordin", "ary"}},
                      // Japanese breaks anywhere, but never puts a full stop first on a line.
                      WrapCase{"japanese", "きせかえ。たのしい", 40, {"きせか", "え。たの", "しい"}},
                      // Kinsoku: no line starts with a small kana, a prolonged sound mark or
                      // closing punctuation; none ends with an opening bracket.
                      WrapCase{"small kana", "ちょっとまって", 30, {"ちょっ", "とまっ", "て"}},
                      WrapCase{"prolonged mark", "ケーキとコーヒー", 20, {"ケー", "キと", "コー", "ヒー"}},
                      WrapCase{"brackets", "これは「ドレス」です", 30, {"これは", "「ドレ", "ス」で", "す"}},
                      WrapCase{"exclamation", "すごい！やった", 30, {"すご", "い！", "やった"}},
                      // A Thai vowel mark stays with its consonant even where the
                      // consonant alone would still fit.
                      WrapCase{"thai marks", "\u0E01\u0E34\u0E01\u0E34\u0E01\u0E34", 30, {"\u0E01\u0E34", "\u0E01\u0E34", "\u0E01\u0E34"}}),
    [](const auto& p) {
      std::string n = p.param.name;
      for (char& ch : n)
        if (ch == ' ' || ch == ':') ch = '_';
      return n;
    });

// Thai by words, with libthai's dictionary. The phrases the wrapping between letters used
// to tear apart ("ให้เร / าหน่อย", "เป็นกา / รขอบคุณ", "ช่ว / งนี้", "ชอ / บ", "ไ / อเทม").
class ThaiWrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(ThaiWrapTest, BreaksOnlyBetweenWords) {
  ASSERT_TRUE(engine::ThaiBreaksByWords()) << "this build has no libthai or no dictionary (libthai-data)";
  const WrapCase& c = GetParam();
  bool cut = true;
  EXPECT_THAT(TextLayout::Wrap(c.text, c.width, TenPerCharacter, &cut), ElementsAreArray(c.lines)) << c.name;
  EXPECT_FALSE(cut) << c.name << ": every word fits the width";
}

INSTANTIATE_TEST_SUITE_P(
    Phrases, ThaiWrapTest,
    ::testing::Values(WrapCase{"hai_rao_noi", "ให้เราหน่อย", 60, {"ให้เรา", "หน่อย"}},
                      WrapCase{"hai_rao_noi_narrow", "ให้เราหน่อย", 50, {"ให้", "เรา", "หน่อย"}},
                      WrapCase{"pen_kan_khopkhun", "เป็นการขอบคุณ", 70, {"เป็นการ", "ขอบคุณ"}},
                      WrapCase{"pen_kan_khopkhun_narrow", "เป็นการขอบคุณ", 60, {"เป็น", "การ", "ขอบคุณ"}},
                      WrapCase{"chuang_ni", "ช่วงนี้", 50, {"ช่วง", "นี้"}},
                      WrapCase{"chop_item", "ชอบไอเทมนี้", 50, {"ชอบ", "ไอเทม", "นี้"}},
                      WrapCase{"chop_item_wider", "ชอบไอเทมนี้", 80, {"ชอบไอเทม", "นี้"}},
                      WrapCase{"watch_video", "ดูวิดีโอเพื่อรับเหรียญ", 60, {"ดู", "วิดีโอ", "เพื่อ", "รับ", "เหรียญ"}},
                      WrapCase{"with_spaces", "ไอเทม ชอบ", 50, {"ไอเทม", "ชอบ"}},
                      // The repetition mark stays on the line of the word it repeats.
                      WrapCase{"mai_yamok", "แอปอื่น ๆ", 70, {"แอป", "อื่น ๆ"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(TextLayoutTest, AThaiWordTooLongIsCutOnlyBetweenSyllableLetters) {
  // "ไอเทม" in three letters' width: cut, but never after the leading vowel "เ" nor
  // before a vowel or tone mark.
  bool cut = false;
  const std::vector<std::string> lines = TextLayout::Wrap("ไอเทม", 30, TenPerCharacter, &cut);
  EXPECT_TRUE(cut);
  EXPECT_THAT(lines, ElementsAreArray({"ไอ", "เทม"}));
}

TEST(TextLayoutTest, ThaiWithoutADictionaryBreaksBetweenLettersButNotAroundVowels) {
  struct Case {
    const char32_t* run;
    std::size_t before;
    bool allowed;
  };
  for (const Case& c : {Case{U"กา", 1, false},    // sara aa follows its consonant
                        Case{U"กะ", 1, false},    // sara a
                        Case{U"กำ", 1, false},    // sara am
                        Case{U"กิ", 1, false},    // a vowel above
                        Case{U"ก่", 1, false},    // a tone mark
                        Case{U"กๆ", 1, false},    // the repetition mark
                        Case{U"เก", 1, false},    // after a leading vowel
                        Case{U"ไอ", 1, false},
                        Case{U"กก", 1, true},
                        Case{U"กเ", 1, true},     // before a leading vowel
                        Case{U"าก", 1, true}}) {
    EXPECT_EQ(engine::ThaiCharacterBreakAllowed(c.run, c.before), c.allowed)
        << static_cast<unsigned>(c.run[0]) << " " << static_cast<unsigned>(c.run[1]);
  }
}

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
