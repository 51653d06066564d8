#include "game/localization/TermFileParser.h"

#include <locale.h>
#include <wctype.h>

#include <optional>

#include "engine/core/Utf8.h"

namespace game {

namespace {

// The first code point of a UTF-8 text, or nothing when it is empty or malformed.
std::optional<char32_t> FirstCodePoint(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const engine::utf8::Step first = engine::utf8::At(text, 0);
  if (!first.valid) return std::nullopt;
  return first.codePoint;
}

// The C library's Unicode classification, independent of the process's global locale.
locale_t UnicodeCtype() {
  static const locale_t ctype = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  return ctype;
}

}  // namespace

bool TermFileParser::BeginsWithLetter(std::string_view text) {
  const auto codePoint = FirstCodePoint(text);
  if (!codePoint) return false;
  const char32_t c = *codePoint;
  if (c < 0x80) return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  const locale_t ctype = UnicodeCtype();
  // Without a Unicode locale no non-ASCII text is a letter; keys are ASCII in any case.
  return ctype != nullptr && iswalpha_l(static_cast<wint_t>(c), ctype) != 0;
}

TermTable TermFileParser::Parse(std::string_view text) {
  TermTable table;
  std::size_t lineStart = 0;
  while (lineStart <= text.size()) {
    std::size_t lineEnd = text.find('\n', lineStart);
    if (lineEnd == std::string_view::npos) lineEnd = text.size();
    const std::string_view line = text.substr(lineStart, lineEnd - lineStart);
    lineStart = lineEnd + 1;

    const std::size_t firstTab = line.find('\t');
    if (firstTab == std::string_view::npos) continue;  // no second field
    const std::string_view key = line.substr(0, firstTab);
    if (!BeginsWithLetter(key)) continue;
    std::string_view value = line.substr(firstTab + 1);
    const std::size_t secondTab = value.find('\t');
    if (secondTab != std::string_view::npos) value = value.substr(0, secondTab);
    table.try_emplace(std::string(key), std::string(value));  // the first definition stays
  }
  return table;
}

}  // namespace game
