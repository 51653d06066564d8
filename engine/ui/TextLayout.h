#pragma once
// TextLayout: breaks text into lines that fit a width, by the rules of each script. Lines
// break at new lines; Latin after spaces and after the hyphen inside a word; Japanese
// between any two characters, except that no line starts with closing punctuation, a
// small kana, the prolonged sound mark or an iteration mark, and none ends with an opening
// bracket (kinsoku); Thai between words (ThaiWordBreaks), never before a dependent vowel
// or a tone mark. A character and its combining marks are never split. Only a word longer
// than the whole width is broken between characters, as a last resort. Widths come from a
// measuring function, so the rules are the same for every font backend.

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
  // dropped; empty text gives no lines. cutInsideWord, when given, says whether a word had to
  // be broken where its script allows no break (shrink-to-fit tries a smaller size first).
  static std::vector<std::string> Wrap(std::string_view text, float maxWidth, const Measure& measure,
                                       bool* cutInsideWord = nullptr);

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
