/*
 * Pins down the term file format with small texts run through the parser. A line defines a term
 * only if its first character is a letter and it has a tab; the key stands before the tab and the
 * value runs to the next tab or line feed. The letter test has its own cases, because it must
 * decode UTF-8 before it can judge a character.
 */
#include "game/localization/TermFileParser.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

TEST(TermFileParser, DefinesOnlyLinesThatBeginWithALetterAndHaveATab) {
  struct Case {
    const char* name;
    std::string text;
    TermTable expected;
  };
  // Only a line feed ends a line, so a carriage return stays in the value. Of two lines with the
  // same key the first wins, and in the invalid rows a stray \xFF or a \xC3 cut short by the tab
  // rejects the line.
  const Case cases[] = {
      {"comment line skipped", "close\tClose it\n#\tnot a term\n", {{"close", "Close it"}}},
      {"no tab defines nothing", "close Close it\n", {}},
      {"third field ignored", "save\tSave\tSomething else\n", {{"save", "Save"}}},
      {"first definition stays", "load\tFirst\nload\tSecond\n", {{"load", "First"}}},
      {"carriage return kept", "cancel\tCancel\r\nclose\tClose\r\n", {{"cancel", "Cancel\r"}, {"close", "Close\r"}}},
      {"digit, space and empty first field skipped", "1abc\tx\n abc\ty\n\tz\n", {}},
      {"last line without line feed", "share\tShare", {{"share", "Share"}}},
      {"empty text", "", {}},
      {"empty value is a definition", "or\t\n", {{"or", ""}}},
      {"keys are case-sensitive", "Close\tA\nclose\tB\n", {{"Close", "A"}, {"close", "B"}}},
      {"non-ASCII letter begins a key", "\xE3\x81\x82key\tx\n", {{"\xE3\x81\x82key", "x"}}},
      {"invalid UTF-8 begins no key", "\xFF" "key\tx\n\xC3\tx\n", {}},
      {"tab right after line feed", "a\tb\n\n\n", {{"a", "b"}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TermFileParser::Parse(c.text), c.expected) << c.name;
  }
}

TEST(TermFileParser, LetterTestFollowsUnicodeLetters) {
  EXPECT_TRUE(TermFileParser::BeginsWithLetter("a"));
  EXPECT_TRUE(TermFileParser::BeginsWithLetter("Z9"));
  // The two bytes decode to one character: 3 * 64 + 41 is 233, which is é. Only the first
  // character counts, as "Z9" shows.
  EXPECT_TRUE(TermFileParser::BeginsWithLetter("\xC3\xA9t\xC3\xA9"));        // é
  EXPECT_TRUE(TermFileParser::BeginsWithLetter("\xE0\xB8\x81"));             // Thai ko kai
  EXPECT_TRUE(TermFileParser::BeginsWithLetter("\xE6\x97\xA5"));             // 日
  EXPECT_FALSE(TermFileParser::BeginsWithLetter(""));
  EXPECT_FALSE(TermFileParser::BeginsWithLetter("#a"));
  EXPECT_FALSE(TermFileParser::BeginsWithLetter("7a"));
  EXPECT_FALSE(TermFileParser::BeginsWithLetter(" a"));
  // Well-formed, but a currency sign and not a letter.
  EXPECT_FALSE(TermFileParser::BeginsWithLetter("\xE2\x82\xAC"));            // €
  EXPECT_FALSE(TermFileParser::BeginsWithLetter("\xF0\x9F\x98\x80"));        // an emoji
  // These three bytes would decode to 0, which has a one-byte form, so the sequence is invalid.
  EXPECT_FALSE(TermFileParser::BeginsWithLetter("\xE0\x80\x80"));            // overlong form
  EXPECT_FALSE(TermFileParser::BeginsWithLetter("\xED\xA0\x80"));            // a surrogate
}

}  // namespace
}  // namespace game
