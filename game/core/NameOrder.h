#pragma once
// NameOrder: the order in which catalogues list item names.
//
// Lists are sorted the way a person reads names, not by byte value: case is ignored at
// first (lower case wins a tie), and punctuation comes before digits, which come before
// letters. So "obj_01_trim" sorts before "obj_010", and "Bg_01" next to "bg_01".

#include <string_view>

namespace game {

// NameLess: true when a sorts before b. A strict weak order; equal only for equal strings.
bool NameLess(std::string_view a, std::string_view b);

// StartsWith: ordinal, case-sensitive prefix test, as every category lookup uses.
inline bool StartsWith(std::string_view name, std::string_view prefix) {
  return name.substr(0, prefix.size()) == prefix;
}

}  // namespace game
