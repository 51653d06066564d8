#include "engine/ui/TextLayout.h"

#include "engine/core/Utf8.h"
#include "engine/ui/ThaiWordBreaks.h"

namespace engine {
namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

// Accents, Thai vowel and tone marks, kana voicing marks, variation selectors and the zero-width
// joiner: they belong to the character before them.
bool IsCombining(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E) ||
         c == 0x3099 || c == 0x309A || (c >= 0xFE00 && c <= 0xFE0F) || c == 0x200D;
}

// Japanese and Chinese, written without spaces: a line may break between any two of their
// characters (kinsoku aside).
bool IsCjk(char32_t c) {
  return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0x3400 && c <= 0x4DBF) ||
         (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Small kana: they belong to the syllable before them.
bool IsSmallKana(char32_t c) {
  switch (c) {
    case U'ぁ': case U'ぃ': case U'ぅ': case U'ぇ': case U'ぉ': case U'っ': case U'ゃ': case U'ゅ': case U'ょ':
    case U'ゎ': case U'ゕ': case U'ゖ': case U'ァ': case U'ィ': case U'ゥ': case U'ェ': case U'ォ': case U'ッ':
    case U'ャ': case U'ュ': case U'ョ': case U'ヮ': case U'ヵ': case U'ヶ': case U'ｧ': case U'ｨ': case U'ｩ':
    case U'ｪ': case U'ｫ': case U'ｯ': case U'ｬ': case U'ｭ': case U'ｮ':
      return true;
    default:
      return c >= 0x31F0 && c <= 0x31FF;  // the small katakana of Ainu
  }
}

// Characters no line may start with: closing punctuation, the prolonged sound mark,
// iteration marks (Japanese and Thai), small kana.
bool NoLineStart(char32_t c) {
  switch (c) {
    case U')': case U']': case U'}': case U',': case U'.': case U'!': case U'?': case U':': case U';':
    case U'%': case U'\u2019': case U'\u201D': case U'\u2026': case U'\u2025':
    case U'、': case U'。': case U'，': case U'．': case U'ー': case U'」': case U'』': case U'）': case U'】':
    case U'！': case U'？': case U'〉': case U'》': case U'・': case U'〕': case U'］': case U'｝': case U'〙':
    case U'〗': case U'：': case U'；': case U'％': case U'々': case U'ゝ': case U'ゞ': case U'ヽ': case U'ヾ':
    case U'〜': case U'～': case U'ｰ': case U'｡': case U'､': case U'｣': case U'･':
    case U'\u0E46': case U'\u0E2F':  // Thai mai yamok and paiyannoi, even after a space ("อื่น ๆ")
      return true;
    default:
      return IsSmallKana(c);
  }
}

// Characters no line may end with: opening brackets and quotes.
bool NoLineEnd(char32_t c) {
  switch (c) {
    case U'(': case U'[': case U'{': case U'\u2018': case U'\u201C': case U'「': case U'『': case U'（':
    case U'【': case U'〈': case U'《': case U'〔': case U'［': case U'｛': case U'〘': case U'〖': case U'｢':
      return true;
    default:
      return false;
  }
}

bool IsHyphen(char32_t c) { return c == U'-' || c == U'\u2010'; }

// A character with the combining marks that follow it; lines never split one.
struct Cluster {
  std::size_t begin, end;
  char32_t first;
  bool space;
};

std::vector<Cluster> Clusters(std::string_view text) {
  std::vector<Cluster> clusters;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t begin = i;
    char32_t c = utf8::Next(text, i);
    // A mark at the very start has nothing to join and becomes a cluster of its own. Elsewhere
    // only the end moves; first keeps the base character, which the break rules look at.
    if (IsCombining(c) && !clusters.empty()) {
      clusters.back().end = i;
      continue;
    }
    clusters.push_back({begin, i, c, IsSpace(c)});
  }
  return clusters;
}

// ThaiBreaks: for each cluster, whether the Thai word breaker allows a break before it
// (only inside runs of Thai clusters).
std::vector<bool> ThaiBreaks(std::string_view text, const std::vector<Cluster>& clusters) {
  std::vector<bool> allowed(clusters.size(), false);
  std::size_t k = 0;
  while (k < clusters.size()) {
    if (!IsThai(clusters[k].first)) {
      ++k;
      continue;
    }
    // The run's characters, and the cluster each begins.
    std::u32string run;
    std::vector<std::size_t> clusterOf;
    const std::size_t runStart = k;
    for (; k < clusters.size() && IsThai(clusters[k].first); ++k) {
      for (std::size_t i = clusters[k].begin; i < clusters[k].end;) {
        run.push_back(utf8::Next(text, i));
        clusterOf.push_back(k);
      }
    }
    for (std::size_t p : ThaiWordBreaks(run))
      if (clusterOf[p] != clusterOf[p - 1] && clusterOf[p] > runStart) allowed[clusterOf[p]] = true;
  }
  return allowed;
}

// LastResortBreaks: for each cluster, whether a word too long for the line may be cut
// before it: between letters, but never before a Thai dependent vowel or tone mark, after
// a Thai leading vowel, or against kinsoku.
std::vector<bool> LastResortBreaks(const std::vector<Cluster>& clusters) {
  std::vector<bool> breaks(clusters.size(), false);
  for (std::size_t k = 1; k < clusters.size(); ++k) {
    const Cluster& prev = clusters[k - 1];
    const Cluster& cur = clusters[k];
    if (cur.space || NoLineStart(cur.first) || NoLineEnd(prev.first)) continue;
    const char32_t pair[2] = {prev.first, cur.first};
    breaks[k] = !IsThai(cur.first) || ThaiCharacterBreakAllowed(std::u32string_view(pair, 2), 1);
  }
  return breaks;
}

// BreakOpportunities: for each cluster, whether a line may start with it.
std::vector<bool> BreakOpportunities(std::string_view text, const std::vector<Cluster>& clusters) {
  std::vector<bool> breaks(clusters.size(), false);
  const std::vector<bool> thai = ThaiBreaks(text, clusters);
  for (std::size_t k = 1; k < clusters.size(); ++k) {
    const Cluster& prev = clusters[k - 1];
    const Cluster& cur = clusters[k];
    if (cur.space) continue;  // spaces stay at the end of the line they follow
    if (NoLineStart(cur.first) || NoLineEnd(prev.first)) continue;
    if (prev.space) {
      breaks[k] = true;
    } else if (IsThai(prev.first) && IsThai(cur.first)) {
      breaks[k] = thai[k];
    } else if (IsHyphen(prev.first)) {
      // After the hyphen of a word ("dress-up"), not after one that starts a word ("-5").
      breaks[k] = k >= 2 && !clusters[k - 2].space && !IsHyphen(clusters[k - 2].first);
    } else {
      breaks[k] = IsCjk(prev.first) || IsCjk(cur.first);
    }
  }
  return breaks;
}

// Applied before measuring and before storing a wrapped line, so spaces at a break neither push a
// word to the next line nor reach the output.
std::string_view TrimEnd(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  while (s.size() >= 3 && s.substr(s.size() - 3) == "\u3000") s.remove_suffix(3);
  return s;
}

void WrapParagraph(std::string_view p, float maxWidth, const TextLayout::Measure& measure,
                   std::vector<std::string>& lines, bool& cutInsideWord) {
  if (maxWidth < 0 || p.empty()) {
    lines.emplace_back(p);
    return;
  }
  std::vector<Cluster> clusters = Clusters(p);
  // Segments run from one break opportunity to the next.
  const std::vector<bool> opportunities = BreakOpportunities(p, clusters);
  const std::vector<bool> lastResort = LastResortBreaks(clusters);
  std::vector<std::size_t> starts{0};
  for (std::size_t k = 1; k < clusters.size(); ++k)
    if (opportunities[k]) starts.push_back(k);
  starts.push_back(clusters.size());
  auto bytesOf = [&](std::size_t fromCluster, std::size_t toCluster) {
    std::size_t b = clusters[fromCluster].begin;
    std::size_t e = toCluster >= clusters.size() ? p.size() : clusters[toCluster].begin;
    return p.substr(b, e - b);
  };
  std::size_t lineStart = 0;  // cluster index
  std::size_t lineEnd = 0;    // clusters [lineStart, lineEnd) are on the line
  for (std::size_t s = 0; s + 1 < starts.size(); ++s) {
    std::size_t segEnd = starts[s + 1];
    if (lineEnd > lineStart && measure(TrimEnd(bytesOf(lineStart, segEnd))) <= maxWidth) {
      lineEnd = segEnd;
      continue;
    }
    if (lineEnd > lineStart) {
      lines.emplace_back(TrimEnd(bytesOf(lineStart, lineEnd)));
      lineStart = lineEnd;
    }
    // The segment begins a line; a segment wider than the line is cut, at the last place
    // where letters may part that fits, else between any two clusters.
    std::size_t k = lineStart;
    lineEnd = lineStart;
    std::size_t soft = 0;  // the last cut place on this line, 0 for none
    while (k < segEnd) {
      if (lineEnd > lineStart && measure(TrimEnd(bytesOf(lineStart, k + 1))) > maxWidth) {
        const std::size_t cut = soft > lineStart ? soft : lineEnd;
        lines.emplace_back(TrimEnd(bytesOf(lineStart, cut)));
        lineStart = cut;
        soft = 0;
        cutInsideWord = true;
        continue;  // the clusters after the cut may still be too wide with the next one
      }
      lineEnd = ++k;
      if (k < segEnd && lastResort[k]) soft = k;
    }
  }
  if (lineEnd > lineStart) lines.emplace_back(TrimEnd(bytesOf(lineStart, lineEnd)));
}

}  // namespace

// Counts code points, not clusters: a letter followed by a combining accent counts as 2.
std::size_t TextLayout::CodePointCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++count) utf8::Next(text, i);
  return count;
}

// A count beyond the end returns the whole text. The result is a view into the argument and lives
// no longer than its storage.
std::string_view TextLayout::TruncateCodePoints(std::string_view text, std::size_t count) {
  std::size_t i = 0;
  for (std::size_t n = 0; n < count && i < text.size(); ++n) utf8::Next(text, i);
  return text.substr(0, i);
}

// For a two-byte character the index starts on the second byte, steps back to the lead byte and
// cuts both. A combining mark goes alone, leaving its letter.
std::string_view TextLayout::DropLastCodePoint(std::string_view text) {
  if (text.empty()) return text;
  std::size_t i = text.size() - 1;
  // Step back over continuation bytes, at most three, to the lead byte.
  for (int k = 0; k < 3 && i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80; ++k) --i;
  return text.substr(0, i);
}

std::vector<std::string> TextLayout::Wrap(std::string_view text, float maxWidth, const Measure& measure,
                                          bool* cutInsideWord) {
  std::vector<std::string> lines;
  bool cut = false;
  if (text.empty()) return lines;
  std::size_t start = 0;
  while (true) {
    std::size_t nl = text.find('\n', start);
    std::string_view paragraph = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    WrapParagraph(paragraph, maxWidth, measure, lines, cut);
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  if (cutInsideWord != nullptr) *cutInsideWord = cut;
  return lines;
}

}  // namespace engine
