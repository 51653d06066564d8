#include "game/core/Helpers.h"

#include <cstdint>
#include <cstdlib>
#include <unordered_set>

#include "engine/platform/Application.h"

namespace game {
namespace {

struct DigitGrouping {
  std::string_view separator;
  int firstGroup;  // digits in the rightmost group
  int laterGroup;  // digits in every group to its left
};

// What the .NET base library gives for "#,##0" per language (checked against its output
// for en, ja, th, ar, hi, de, fr and ru); every other culture groups with commas.
DigitGrouping GroupingFor(std::string_view cultureName) {
  std::string language;
  for (char c : cultureName) {
    if (c == '_' || c == '-' || c == '.' || c == '@') break;
    language += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  if (language == "de") return {".", 3, 3};
  if (language == "fr" || language == "ru") return {"\u00A0", 3, 3};
  if (language == "hi") return {",", 3, 2};
  return {",", 3, 3};
}

}  // namespace

std::string CurrentCultureName() { return engine::Application::NumberLocale(); }

std::string ToCommaFormat(int amount) { return ToCommaFormat(amount, CurrentCultureName()); }
std::string ToCommaFormat(std::int64_t amount) { return ToCommaFormat(amount, CurrentCultureName()); }

std::string ToCommaFormat(int amount, std::string_view cultureName) {
  return ToCommaFormat(static_cast<std::int64_t>(amount), cultureName);
}

std::string ToCommaFormat(std::int64_t wide, std::string_view cultureName) {
  const DigitGrouping grouping = GroupingFor(cultureName);
  // The magnitude as unsigned, so the most negative value has one too.
  const std::uint64_t magnitude = wide < 0 ? 0 - static_cast<std::uint64_t>(wide) : static_cast<std::uint64_t>(wide);
  const std::string digits = std::to_string(magnitude);

  std::string grouped;
  int inGroup = 0;
  int groupSize = grouping.firstGroup;
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (inGroup == groupSize) {
      grouped.insert(0, grouping.separator);
      inGroup = 0;
      groupSize = grouping.laterGroup;
    }
    grouped.insert(grouped.begin(), digits[i]);
    ++inGroup;
  }
  return wide < 0 ? "-" + grouped : grouped;
}

std::string CleanedSpriteName(std::string_view name) {
  // One left-to-right pass, as a string replace does: "(Clo(Clone)ne)" keeps one "(Clone)".
  static constexpr std::string_view kPieces[] = {"(Clone)", "_trim"};
  std::string cleaned;
  for (std::size_t at = 0; at < name.size();) {
    bool cut = false;
    for (std::string_view piece : kPieces) {
      if (name.substr(at, piece.size()) == piece) {
        at += piece.size();
        cut = true;
        break;
      }
    }
    if (!cut) cleaned += name[at++];
  }
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  std::size_t begin = 0;
  std::size_t end = cleaned.size();
  while (begin < end && isSpace(cleaned[begin])) ++begin;
  while (end > begin && isSpace(cleaned[end - 1])) --end;
  return cleaned.substr(begin, end - begin);
}

std::vector<std::string> MergedUnique(const std::vector<std::string>& owned, const std::vector<std::string>& added) {
  std::vector<std::string> merged;
  std::unordered_set<std::string> seen;
  for (const auto* source : {&owned, &added})
    for (const std::string& id : *source)
      if (seen.insert(id).second) merged.push_back(id);
  return merged;
}

}  // namespace game
