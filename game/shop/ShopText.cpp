/*
 * Fills the number holes in a label, replacing {0} first and then {1}.
 */
#include "game/shop/ShopText.h"

#include "game/core/Helpers.h"

namespace game {
namespace {

void ReplaceAll(std::string& text, const std::string& hole, const std::string& value) {
  // The search resumes past the inserted value, so replaced text is never scanned again.
  for (std::size_t at = text.find(hole); at != std::string::npos; at = text.find(hole, at + value.size())) {
    text.replace(at, hole.size(), value);
  }
}

}  // namespace

std::string FormatNumbers(std::string pattern, int first, int second) {
  ReplaceAll(pattern, "{0}", ToCommaFormat(first));
  ReplaceAll(pattern, "{1}", ToCommaFormat(second));
  return pattern;
}

}  // namespace game
