#pragma once
// TextLayout: breaks text into lines that fit a width. Lines break at new lines, after
// spaces, and between characters of scripts written without spaces (Japanese, Thai),
// but never before a combining mark or before closing punctuation; a word longer than the
// width is broken between characters. Widths come from a measuring function, so the
// rules are the same for every font backend.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TextLayout {
 public:
  using Measure = std::function<float(std::string_view)>;

  // Wrap: the lines of `text` no wider than `maxWidth` (a single character may be wider).
  // A negative width only splits at new lines. Trailing spaces of a wrapped line are
  // dropped; empty text gives no lines.
  static std::vector<std::string> Wrap(std::string_view text, float maxWidth, const Measure& measure);

  // Characters are stepped through with engine::utf8 (a malformed byte is one U+FFFD).
  // CodePointCount: characters (code points) in UTF-8 text.
  static std::size_t CodePointCount(std::string_view text);
  // TruncateCodePoints: the first `count` characters.
  static std::string_view TruncateCodePoints(std::string_view text, std::size_t count);
  // DropLastCodePoint: the text without its last character (and its combining marks'
  // base stays: only one code point goes).
  static std::string_view DropLastCodePoint(std::string_view text);
};

}  // namespace engine
