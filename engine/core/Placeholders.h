#pragma once
// Placeholders: fills numbered placeholders ("{0}", "{1}" ...) in a text such as a
// translated message, tolerantly. A translation is data written by hand, so a stray
// brace, a placeholder with no value or a text without any placeholder must never stop
// the message from showing.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// ReplacePlaceholders: `text` with every "{N}" whose N (decimal digits, no sign or
// spaces) indexes `values` replaced by values[N]. Everything else stays as written: other
// braces, "{N}" beyond the values, "{x}", "{", "}" and "{{0}}" (whose inner "{0}" is
// replaced). Values are inserted as they are and never scanned again. Never throws
// beyond running out of memory.
std::string ReplacePlaceholders(std::string_view text, const std::vector<std::string>& values);

}  // namespace engine
