/*
 * Splits UTF-8 text into lines for a given width, measuring through a callback so that it needs no
 * font. Wrap cuts at newlines and passes each paragraph to WrapParagraph, which groups characters
 * into clusters, finds where a break is allowed and fills lines greedily with the segments in
 * between. Clusters hold byte offsets into the paragraph, so lines are cut straight from the
 * source text.
 */
#include "engine/ui/TextLayout.h"

#include "engine/core/Utf8.h"

namespace engine {
namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

// Accents, Thai vowel and tone marks, kana voicing marks, variation selectors and the zero-width
// joiner: they belong to the character before them.
bool IsCombining(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E) ||
         c == 0x3099 || c == 0x309A || (c >= 0xFE00 && c <= 0xFE0F) || c == 0x200D;
}

// Scripts written without spaces between words: a line may break between any two of
// their characters.
bool BreaksAnywhere(char32_t c) {
  return (c >= 0x0E00 && c <= 0x0E7F) || (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) ||
         (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Characters that must not begin a line; besides closing brackets and stops this covers the kana
// long-vowel mark U+30FC and the middle dot U+30FB.
bool IsClosing(char32_t c) {
  switch (c) {
    case U')': case U']': case U'}': case U',': case U'.': case U'!': case U'?': case U':': case U';':
    case U'\u3001': case U'\u3002': case U'\uFF0C': case U'\uFF0E': case U'\u30FC': case U'\u300D':
    case U'\u300F': case U'\uFF09': case U'\u3011': case U'\uFF01': case U'\uFF1F': case U'\u3009':
    case U'\u300B': case U'\u30FB':
      return true;
    default:
      return false;
  }
}

// Characters that must not end a line, as they belong to what follows.
bool IsOpening(char32_t c) {
  switch (c) {
    case U'(': case U'[': case U'{': case U'\u300C': case U'\u300E': case U'\uFF08': case U'\u3010':
    case U'\u3008': case U'\u300A':
      return true;
    default:
      return false;
  }
}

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

bool CanBreakBefore(const std::vector<Cluster>& clusters, std::size_t k) {
  if (k == 0 || k >= clusters.size()) return false;
  const Cluster& prev = clusters[k - 1];
  const Cluster& cur = clusters[k];
  if (cur.space) return false;  // spaces stay at the end of the line they follow
  // Tested before the space rule, so a closing mark is kept from starting a line even when a space
  // precedes it.
  if (IsClosing(cur.first) || IsOpening(prev.first)) return false;
  if (prev.space) return true;
  return BreaksAnywhere(prev.first) || BreaksAnywhere(cur.first);
}

// Applied before measuring and before storing a wrapped line, so spaces at a break neither push a
// word to the next line nor reach the output.
std::string_view TrimEnd(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  while (s.size() >= 3 && s.substr(s.size() - 3) == "\u3000") s.remove_suffix(3);
  return s;
}

void WrapParagraph(std::string_view p, float maxWidth, const TextLayout::Measure& measure,
                   std::vector<std::string>& lines) {
  // A negative width means no limit. An empty paragraph still adds a line, which keeps blank
  // lines.
  if (maxWidth < 0 || p.empty()) {
    lines.emplace_back(p);
    return;
  }
  std::vector<Cluster> clusters = Clusters(p);
  // Segments run from one break opportunity to the next.
  std::vector<std::size_t> starts{0};
  for (std::size_t k = 1; k < clusters.size(); ++k)
    if (CanBreakBefore(clusters, k)) starts.push_back(k);
  // The end acts as a last start, closing the final segment: "ab cd" gives 0, 3, 5.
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
    // At one unit per character and width 5, "ab cd ef" takes "ab " and then "cd ", as the trimmed
    // "ab cd" measures 5; "ef" would make 8, so "ab cd" is stored and "ef" begins the next line.
    if (lineEnd > lineStart && measure(TrimEnd(bytesOf(lineStart, segEnd))) <= maxWidth) {
      lineEnd = segEnd;
      continue;
    }
    if (lineEnd > lineStart) {
      lines.emplace_back(TrimEnd(bytesOf(lineStart, lineEnd)));
      lineStart = lineEnd;
    }
    // The segment begins a line; a segment wider than the line is cut between clusters.
    std::size_t k = lineStart;
    lineEnd = lineStart;
    while (k < segEnd) {
      // At width 3, "abcdefg" becomes "abc", "def" and an open "g" that the next segment may join.
      // A line's first cluster is taken unmeasured, so the loop advances even when one character
      // is wider than the line.
      if (lineEnd > lineStart && measure(TrimEnd(bytesOf(lineStart, k + 1))) > maxWidth) {
        lines.emplace_back(TrimEnd(bytesOf(lineStart, lineEnd)));
        lineStart = lineEnd;
      }
      lineEnd = ++k;
    }
  }
  // Lines are stored above only when something no longer fits, so the last one is still pending
  // here.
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

std::vector<std::string> TextLayout::Wrap(std::string_view text, float maxWidth, const Measure& measure) {
  std::vector<std::string> lines;
  // Empty text has no lines at all, whereas a single newline gives two empty ones.
  if (text.empty()) return lines;
  std::size_t start = 0;
  while (true) {
    std::size_t nl = text.find('\n', start);
    std::string_view paragraph = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    // Drops the carriage return of a CRLF line end.
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    WrapParagraph(paragraph, maxWidth, measure, lines);
    if (nl == std::string_view::npos) break;
    // After a final newline this equals the text's size, which find and substr accept; the result
    // is a last empty line.
    start = nl + 1;
  }
  return lines;
}

}  // namespace engine
