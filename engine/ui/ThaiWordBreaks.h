#pragma once
// ThaiWordBreaks: where a line of Thai may break. Thai is written without spaces between
// words, so the breaks come from libthai's word breaker and its dictionary when the build
// has libthai (FRILLORA_HAS_LIBTHAI); without it, or when its dictionary cannot be opened
// (libthai-data), a break may come between any two characters except before a dependent
// vowel, a tone mark or the repetition mark, and after a leading vowel.

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

// IsThai: a character of the Thai block.
inline bool IsThai(char32_t c) { return c >= 0x0E00 && c <= 0x0E7F; }

// ThaiWordBreaks: the positions (0 < p < run.size(), rising) before which a line may break,
// for a run of Thai characters.
std::vector<std::size_t> ThaiWordBreaks(std::u32string_view run);

// ThaiBreaksByWords: whether ThaiWordBreaks finds words (libthai and its dictionary).
bool ThaiBreaksByWords();

// ThaiCharacterBreakAllowed: the rule without a dictionary, before run[k] (0 < k).
bool ThaiCharacterBreakAllowed(std::u32string_view run, std::size_t k);

}  // namespace engine
