#include "game/localization/TermFileParser.h"

#include <locale.h>
#include <wctype.h>

#include <cstdint>
#include <optional>

namespace game {

namespace {

// The first code point of a UTF-8 text, or nothing when the bytes are not valid UTF-8.
std::optional<char32_t> FirstCodePoint(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(0);
  std::size_t length = 0;
  char32_t value = 0;
  if (lead < 0x80) return lead;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    value = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    value = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    value = lead & 0x07;
  } else {
    return std::nullopt;
  }
  if (text.size() < length) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return std::nullopt;
    value = (value << 6) | (byte(i) & 0x3F);
  }
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    return std::nullopt;
  }
  return value;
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
