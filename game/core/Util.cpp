/*
 * Reads data files as bounded whole-file bytes, turns them into text, and parses the first number
 * in a string without overflow.
 */
#include "game/core/Util.h"

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "engine/io/AtomicFile.h"

namespace game {

std::optional<std::string> Util::ReadStreamingFile(const std::string& fileName) {
  auto path = engine::DataPaths::StreamingAssetFile(fileName);
  if (!path) return std::nullopt;
  return engine::ReadWholeFileBounded(*path, std::size_t{64} << 20);
}

std::string Util::GetStreamText(const std::string& fileName, const std::string& ext) {
  auto bytes = ReadStreamingFile(fileName + ext);
  if (!bytes) return {};
  // A search from position 0 matches only at the very start, so the same bytes further in stay.
  if (bytes->rfind("\xEF\xBB\xBF", 0) == 0) bytes->erase(0, 3);
  return *bytes;
}

// Everything before the first digit is skipped, a minus sign too: "-5" gives 5.
int Util::GetNumberFromText(const std::string& s) {
  auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  std::size_t start = 0;
  while (start < s.size() && !isDigit(s[start])) ++start;
  if (start == s.size()) throw std::invalid_argument("GetNumberFromText: no digits in \"" + s + "\"");
  long long value = 0;
  for (std::size_t i = start; i < s.size() && isDigit(s[i]); ++i) {
    value = value * 10 + (s[i] - '0');
    // Checked after every digit, so the long long cannot overflow; "2147483648" throws at its last
    // digit.
    if (value > std::numeric_limits<int>::max()) {
      throw std::out_of_range("GetNumberFromText: number too large in \"" + s + "\"");
    }
  }
  return static_cast<int>(value);
}

}  // namespace game
