// The one UTF-8 stepper, on well-formed text and on every kind of malformed sequence.

#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// The loop has no step of its own: Next takes i by reference and must move it on, so a Next that
// left i in place would hang every test here.
std::vector<char32_t> Decode(std::string_view text) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < text.size();) out.push_back(utf8::Next(text, i));
  return out;
}

TEST(Utf8Test, StepsThroughWellFormedText) {
  // The characters take 1, 2, 3, 3 and 4 bytes, so each sequence length is stepped through. C3 A9,
  // for one, gives (3 << 6) | 0x29 = 0xE9.
  const std::string text = "a\xC3\xA9\xE3\x81\x82\xE0\xB8\x81\xF0\x9F\x98\x80";  // a é あ ก 😀
  EXPECT_EQ(Decode(text), (std::vector<char32_t>{'a', 0xE9, 0x3042, 0x0E01, 0x1F600}));
  EXPECT_TRUE(utf8::IsValid(text));
  EXPECT_TRUE(utf8::IsValid(""));
  std::string again;
  for (char32_t c : Decode(text)) utf8::Append(again, c);
  EXPECT_EQ(again, text);
}

TEST(Utf8Test, EachMalformedSequenceIsOneBadByteAndNeverSwallowsTheNext) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<char32_t> decoded;
  };
  const char32_t X = utf8::kReplacement;
  // Literals such as "\x80" "a" are split because a hex escape takes in every hex digit after it,
  // and 'a' is one.
  const Case cases[] = {
      {"a stray continuation byte", "\x80" "a", {X, 'a'}},
      {"a lead byte followed by ASCII", "\xC3" "a", {X, 'a'}},
      {"a three-byte lead cut short by a valid character", "\xE3\x81" "\xC3\xA9", {X, X, 0xE9}},
      {"a lead byte at the very end", "a\xE3", {'a', X}},
      {"a four-byte sequence cut off at the end", "\xF0\x9F\x98", {X, X, X}},
      {"an overlong slash", "\xC0\xAF", {X, X}},
      {"an overlong three-byte form", "\xE0\x80\xAF", {X, X, X}},
      {"a surrogate", "\xED\xA0\x80", {X, X, X}},
      {"above U+10FFFF", "\xF4\x90\x80\x80", {X, X, X, X}},
      {"bytes that never lead", "\xFE\xFF", {X, X}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Decode(c.bytes), c.decoded) << c.what;
    EXPECT_FALSE(utf8::IsValid(c.bytes)) << c.what;
    // The guard is needed for "a\xE3", whose first step is a valid 'a'. For E3 81 C3 A9 a bad step
    // of length 1 leaves 81 to be judged alone, then C3 A9 still decodes.
    const utf8::Step first = utf8::At(c.bytes, 0);
    if (!first.valid) {
      EXPECT_EQ(first.length, 1u) << c.what;
    }
  }
}

TEST(Utf8Test, AppendNeverWritesWhatItWouldRefuseToRead) {
  std::string out;
  utf8::Append(out, 0xD800);
  utf8::Append(out, 0x110000);
  EXPECT_EQ(out, "\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_TRUE(utf8::IsValid(out));
}

}  // namespace
}  // namespace engine
