// Every text of the three term tables and the screen labels, wrapped at the widths labels
// have (six to forty characters): no Thai line breaks inside a word unless that word alone
// is wider than the line, no line starts with a Thai vowel or tone mark that belongs to the
// letter before it, and no Japanese line breaks the kinsoku rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Utf8.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/ThaiWordBreaks.h"
#include "game/localization/ScreenLabels.h"
#include "game/localization/TermFileParser.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The fixtures path loses its last two parts: /r/tests/fixtures becomes /r, and the terms are read
// from /r/content/terms. The macro must not end in a slash, or the first parent_path() would strip
// only that slash.
fs::path ShippedTermsFolder() { return fs::path(FRILLORA_TEST_FIXTURES).parent_path().parent_path() / "content" / "terms"; }

// The member pointer picks the language taken from each label, so it has to name the same language
// as the file.
std::vector<std::string> TextsOf(const std::string& file, std::string_view ScreenLabelText::*language) {
  std::ifstream in(ShippedTermsFolder() / file, std::ios::binary);
  std::ostringstream whole;
  whole << in.rdbuf();
  std::vector<std::string> texts;
  for (const auto& [key, text] : TermFileParser::Parse(whole.str())) texts.push_back(text);
  for (auto labels : {DressupScreenLabels(), ShopScreenLabels(), MoneyScreenLabels(), AdScreenLabels()})
    for (const ScreenLabelText& label : labels) texts.emplace_back(label.*language);
  return texts;
}

// Next moves i past the character it reads, which is why the loop has no step of its own.
std::u32string CodePoints(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) out.push_back(engine::utf8::Next(text, i));
  return out;
}

// With this measure a width of 60 holds six code points. Thai vowel and tone marks count as full
// characters too.
float TenPerCharacter(std::string_view s) { return 10.0f * static_cast<float>(engine::TextLayout::CodePointCount(s)); }

// Where each line after the first starts, as an index of the text's code points.
std::vector<std::size_t> LineStarts(const std::u32string& text, const std::vector<std::string>& lines) {
  // The first line's start is stored as well, so callers begin at index 1. Each search starts
  // where the last line ended, which keeps repeated words apart and skips a space dropped at the
  // break: "ab ab" wrapped to "ab" and "ab" gives 0 and 3.
  std::vector<std::size_t> starts;
  std::size_t at = 0;
  for (const std::string& line : lines) {
    const std::u32string wanted = CodePoints(line);
    const std::size_t found = wanted.empty() ? at : text.find(wanted, at);
    // An empty list makes the callers' size check fail, so a line that does not occur in the text
    // is reported there.
    if (found == std::u32string::npos) return {};
    starts.push_back(found);
    at = found + wanted.size();
  }
  return starts;
}

// 0x0E40 to 0x0E44 are left out: those vowels are written before their consonant, so a line may
// start with them.
bool BelongsToTheLetterBefore(char32_t c) {
  return c == 0x0E30 || c == 0x0E31 || c == 0x0E32 || c == 0x0E33 || (c >= 0x0E34 && c <= 0x0E3A) ||
         (c >= 0x0E45 && c <= 0x0E4E);
}

bool JapaneseNoStart(char32_t c) {
  return std::u32string_view(U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶー、。，．」』）】！？・々").find(c) !=
         std::u32string_view::npos;
}
bool JapaneseNoEnd(char32_t c) { return std::u32string_view(U"「『（【〈《").find(c) != std::u32string_view::npos; }

constexpr float kWidths[] = {60, 80, 100, 120, 150, 200, 250, 300, 400};

TEST(TermLineBreaksTest, ThaiBreaksOnlyBetweenWords) {
  ASSERT_TRUE(engine::ThaiBreaksByWords()) << "this build has no libthai or no dictionary (libthai-data)";
  const std::vector<std::string> texts = TextsOf("Terms_th.txt", &ScreenLabelText::thai);
  // Keeps the loops below from passing merely because few texts were read.
  ASSERT_GT(texts.size(), 40u);
  for (const std::string& text : texts) {
    const std::u32string points = CodePoints(text);
    for (float width : kWidths) {
      bool cut = false;
      const std::vector<std::string> lines = engine::TextLayout::Wrap(text, width, TenPerCharacter, &cut);
      const std::vector<std::size_t> starts = LineStarts(points, lines);
      ASSERT_EQ(starts.size(), lines.size()) << text;
      for (std::size_t n = 1; n < starts.size(); ++n) {
        const std::size_t at = starts[n];
        // An empty last line starts at the end of the text, where there is no character to look
        // at.
        if (at < points.size()) {
          EXPECT_FALSE(BelongsToTheLetterBefore(points[at])) << text << " at " << width;
        }
        // cut covers the whole text, so one split word excuses all its breaks at this width from
        // the word check; the mark check above has already run. A break beside a space or another
        // script is not judged by the dictionary.
        if (cut || at == 0 || !engine::IsThai(points[at - 1]) || !engine::IsThai(points[at])) continue;
        // The Thai run around the break, and where in it the line broke.
        std::size_t begin = at, end = at;
        while (begin > 0 && engine::IsThai(points[begin - 1])) --begin;
        while (end < points.size() && engine::IsThai(points[end])) ++end;
        // The word breaks are offsets within the run, not the text: for a run starting at 4 and a
        // line starting at 9, 5 must be among them.
        const std::vector<std::size_t> words =
            engine::ThaiWordBreaks(std::u32string_view(points).substr(begin, end - begin));
        EXPECT_NE(std::find(words.begin(), words.end(), at - begin), words.end())
            << "inside a word: " << lines[n - 1] << " / " << lines[n] << " (width " << width << ")";
      }
    }
  }
}

TEST(TermLineBreaksTest, JapaneseKeepsTheKinsokuRules) {
  const std::vector<std::string> texts = TextsOf("Terms_jp.txt", &ScreenLabelText::japanese);
  ASSERT_GT(texts.size(), 40u);
  for (const std::string& text : texts) {
    for (float width : kWidths) {
      for (const std::string& line : engine::TextLayout::Wrap(text, width, TenPerCharacter)) {
        const std::u32string points = CodePoints(line);
        if (points.empty()) continue;
        EXPECT_FALSE(JapaneseNoStart(points.front())) << line << " in " << text << " at " << width;
        // A line holding just an opening bracket is let through, since it has no other character
        // to end on.
        EXPECT_FALSE(JapaneseNoEnd(points.back()) && points.size() > 1) << line << " in " << text << " at " << width;
      }
    }
  }
}

TEST(TermLineBreaksTest, EnglishBreaksAtSpacesAndHyphensWhenTheWordsFit) {
  const std::vector<std::string> texts = TextsOf("Terms_en.txt", &ScreenLabelText::english);
  for (const std::string& text : texts) {
    for (float width : kWidths) {
      bool cut = false;
      const std::vector<std::string> lines = engine::TextLayout::Wrap(text, width, TenPerCharacter, &cut);
      if (cut) continue;
      const std::u32string points = CodePoints(text);
      const std::vector<std::size_t> starts = LineStarts(points, lines);
      ASSERT_EQ(starts.size(), lines.size()) << text;
      for (std::size_t n = 1; n < starts.size(); ++n) {
        const std::size_t at = starts[n];
        if (at == 0) continue;
        // Taken from the whole text rather than from the previous line, because a space at the
        // break may be missing from both lines.
        const char32_t before = points[at - 1];
        EXPECT_TRUE(before == U' ' || before == U'-' || before == U'\n')
            << "inside a word: " << lines[n - 1] << " / " << lines[n] << " (width " << width << ")";
      }
    }
  }
}

}  // namespace
}  // namespace game
