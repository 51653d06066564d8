#include "game/core/NameOrder.h"

#include <algorithm>

namespace game {

namespace {

// Primary weight: punctuation and symbols, then digits, then letters without case.
// Bytes above ASCII (UTF-8 text) keep their byte order after the letters.
int PrimaryWeight(unsigned char c) {
  if (c >= '0' && c <= '9') return 0x100 + c;
  if (c >= 'a' && c <= 'z') return 0x200 + c;
  if (c >= 'A' && c <= 'Z') return 0x200 + (c - 'A' + 'a');
  if (c >= 0x80) return 0x300 + c;
  return c;  // control characters, space and punctuation
}

int Compare(std::string_view a, std::string_view b, bool primaryOnly) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto ca = static_cast<unsigned char>(a[i]);
    const auto cb = static_cast<unsigned char>(b[i]);
    const int wa = primaryOnly ? PrimaryWeight(ca) : (ca >= 'a' && ca <= 'z' ? 0 : 1);
    const int wb = primaryOnly ? PrimaryWeight(cb) : (cb >= 'a' && cb <= 'z' ? 0 : 1);
    if (wa != wb) return wa < wb ? -1 : 1;
  }
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return 0;
}

}  // namespace

bool NameLess(std::string_view a, std::string_view b) {
  if (int primary = Compare(a, b, true); primary != 0) return primary < 0;
  if (int tertiary = Compare(a, b, false); tertiary != 0) return tertiary < 0;
  return a < b;  // last resort keeps the order strict for any remaining difference
}

}  // namespace game
