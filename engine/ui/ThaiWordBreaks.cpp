#include "engine/ui/ThaiWordBreaks.h"

#include <mutex>

#include "engine/core/Log.h"

#ifdef FRILLORA_HAS_LIBTHAI
#include <thai/thbrk.h>
#include <thai/thwchar.h>
#endif

namespace engine {
namespace {

// Marks written above or below the consonant before them (vowels, tone marks, thanthakhat).
bool IsThaiMark(char32_t c) { return c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E); }
// Vowels written after their consonant on the line: sara a, sara aa, sara am, lakkhangyao.
bool IsThaiFollowingVowel(char32_t c) { return c == 0x0E30 || c == 0x0E32 || c == 0x0E33 || c == 0x0E45; }
// Vowels written before the consonant they are read after (sara e to sara ai maimalai).
bool IsThaiLeadingVowel(char32_t c) { return c >= 0x0E40 && c <= 0x0E44; }

#ifdef FRILLORA_HAS_LIBTHAI
// One breaker for the process; libthai's breaker is not documented as safe to share, so
// calls take a lock. Never deleted: layout may run until the very end of the process.
struct Breaker {
  std::mutex lock;
  ThBrk* brk = nullptr;
};

Breaker& TheBreaker() {
  static Breaker* breaker = [] {
    auto* made = new Breaker;
    made->brk = th_brk_new(nullptr);  // the default dictionary of libthai-data
    if (made->brk == nullptr)
      LogWarning("libthai's dictionary could not be opened (is libthai-data installed?); Thai breaks between letters");
    return made;
  }();
  return *breaker;
}
#endif

}  // namespace

bool ThaiCharacterBreakAllowed(std::u32string_view run, std::size_t k) {
  if (k == 0 || k >= run.size()) return false;
  const char32_t cur = run[k];
  if (IsThaiMark(cur) || IsThaiFollowingVowel(cur) || cur == 0x0E46 /* mai yamok */ || cur == 0x0E2F) return false;
  return !IsThaiLeadingVowel(run[k - 1]);
}

bool ThaiBreaksByWords() {
#ifdef FRILLORA_HAS_LIBTHAI
  return TheBreaker().brk != nullptr;
#else
  return false;
#endif
}

std::vector<std::size_t> ThaiWordBreaks(std::u32string_view run) {
  std::vector<std::size_t> breaks;
#ifdef FRILLORA_HAS_LIBTHAI
  Breaker& breaker = TheBreaker();
  if (breaker.brk != nullptr) {
    // libthai reads TIS-620, one byte a character, ended by a zero.
    std::vector<thchar_t> tis;
    tis.reserve(run.size() + 1);
    for (char32_t c : run) {
      const thchar_t t = th_uni2tis(static_cast<thwchar_t>(c));
      tis.push_back(t == THCHAR_ERR ? static_cast<thchar_t>('?') : t);
    }
    tis.push_back(0);
    std::vector<int> positions(run.size() + 1);
    int found = 0;
    {
      std::lock_guard<std::mutex> guard(breaker.lock);
      found = th_brk_find_breaks(breaker.brk, tis.data(), positions.data(), positions.size());
    }
    for (int i = 0; i < found; ++i) {
      const auto p = static_cast<std::size_t>(positions[static_cast<std::size_t>(i)]);
      // The dictionary's breaks, still never before a mark or a following vowel.
      if (p > 0 && p < run.size() && ThaiCharacterBreakAllowed(run, p)) breaks.push_back(p);
    }
    return breaks;
  }
#endif
  for (std::size_t k = 1; k < run.size(); ++k)
    if (ThaiCharacterBreakAllowed(run, k)) breaks.push_back(k);
  return breaks;
}

}  // namespace engine
