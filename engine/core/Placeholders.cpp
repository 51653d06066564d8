/*
 * Copies the text in one left-to-right pass, putting in values where a complete placeholder has
 * one.
 */
#include "engine/core/Placeholders.h"

namespace engine {

std::string ReplacePlaceholders(std::string_view text, const std::vector<std::string>& values) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '{') {
      std::size_t j = i + 1;
      std::size_t index = 0;
      bool overflow = false;
      while (j < text.size() && text[j] >= '0' && text[j] <= '9') {
        index = index * 10 + static_cast<std::size_t>(text[j] - '0');
        // The flag stays set, so a long number that wraps round to a small index is not taken for
        // a valid one.
        if (index > values.size()) overflow = true;  // no value that far; keep it literal
        ++j;
      }
      if (j > i + 1 && j < text.size() && text[j] == '}' && !overflow && index < values.size()) {
        out += values[index];
        i = j + 1;
        continue;
      }
    }
    // Only this character is copied, so in "{{0}}" the second brace is still tried as a
    // placeholder.
    out += text[i];
    ++i;
  }
  return out;
}

}  // namespace engine
