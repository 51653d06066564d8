// The term file parser on any text: never a crash; every key it keeps begins with a letter,
// holds no tab or line feed, and its text holds neither.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/localization/TermFileParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const auto& [key, value] : game::TermFileParser::Parse(text)) {
    if (!game::TermFileParser::BeginsWithLetter(key)) std::abort();
    if (key.find_first_of("\t\n") != std::string::npos || value.find_first_of("\t\n") != std::string::npos) std::abort();
  }
  return 0;
}
