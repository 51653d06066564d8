#pragma once
// TermFileParser: reads the text of one term file into a table key -> text.
//
// Lines end at line feeds only (a carriage return before one stays in the last field);
// fields are separated by tabs. A line defines a term when its first field begins with a
// letter (any Unicode letter) and it has a second field: field 1 is the key, field 2 the
// text, further fields are ignored. Any other line is skipped. The first definition of a
// key wins. Keys are case-sensitive.

#include <string>
#include <string_view>
#include <unordered_map>

namespace game {

using TermTable = std::unordered_map<std::string, std::string>;

class TermFileParser {
 public:
  TermFileParser() = delete;

  // Parse: the terms the text defines. Never fails: text that defines nothing gives an
  // empty table. Invalid UTF-8 at the start of a line makes that line not a definition.
  static TermTable Parse(std::string_view text);

  // BeginsWithLetter: whether the first code point of the UTF-8 text is a letter.
  static bool BeginsWithLetter(std::string_view text);
};

}  // namespace game
