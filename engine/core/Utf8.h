#pragma once
// Utf8: the one way the engine and the game step through UTF-8 text. Every reader (the
// binary dictionary codec, text layout, the font backend, the term parser) agrees on what
// is malformed: a stray continuation byte, a lead byte without all its continuation bytes
// (also at the end of the text), an overlong form, a surrogate (U+D800..U+DFFF) or a value
// above U+10FFFF. A malformed sequence counts as one bad byte, so the character after it
// is never swallowed.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

struct Step {
  char32_t codePoint = kReplacement;  // U+FFFD when not valid
  std::size_t length = 1;             // bytes taken: 1 for a malformed sequence
  bool valid = false;
};

// At: the code point starting at byte `i` (which must be inside the text).
Step At(std::string_view text, std::size_t i);
// Next: the code point at `i`, moving `i` past it.
char32_t Next(std::string_view text, std::size_t& i);
// IsValid: the whole text is well-formed UTF-8.
bool IsValid(std::string_view text);
// Append: the UTF-8 bytes of a code point (U+FFFD for a surrogate or a value above U+10FFFF).
void Append(std::string& out, char32_t codePoint);

}  // namespace engine::utf8
