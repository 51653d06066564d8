/*
 * Turns a string into wrapped lines at a chosen font size and draws each line as a cached texture.
 * The setters for text, size, boldness, wrapping and best fit only mark the layout stale; Relayout
 * does the work later, when Draw, Lines or a best-fit EffectiveFontSize asks for it. Measuring and
 * wrapping use canvas units, while Draw rasterises at the output's pixel size and scales back, so
 * line breaks do not depend on the output scale.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/TextCache.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {
FontBackend* Fonts() { return Runtime::Current().Backends().fonts; }
}  // namespace

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  layoutStale_ = true;
}

void Text::SetFontSize(int size) {
  size = std::max(1, size);
  if (size == fontSize_) return;
  fontSize_ = size;
  layoutStale_ = true;
}

void Text::SetBold(bool bold) {
  if (bold == bold_) return;
  bold_ = bold;
  layoutStale_ = true;
}

void Text::SetHorizontalOverflow(HorizontalOverflow overflow) {
  if (overflow == horizontalOverflow_) return;
  horizontalOverflow_ = overflow;
  layoutStale_ = true;
}

void Text::SetLineSpacing(float spacing) { lineSpacing_ = std::max(0.0f, spacing); }

// Both bounds are repaired before the comparison: 20 and 10 become 20 and 20, so the size search
// has at least one candidate.
void Text::SetBestFit(bool bestFit, int minSize, int maxSize) {
  minSize = std::max(1, minSize);
  maxSize = std::max(minSize, maxSize);
  if (bestFit == bestFit_ && minSize == minSize_ && maxSize == maxSize_) return;
  bestFit_ = bestFit;
  minSize_ = minSize;
  maxSize_ = maxSize;
  layoutStale_ = true;
}

float Text::MeasureWidth(std::string_view line, int size) const {
  return static_cast<float>(UiSystem::Current().Texts().Measure(Fonts(), std::string(line), Style(size)).x);
}

float Text::LineHeightAt(int size) const {
  // Measured on letters with an ascender and a descender; the null font gives its size.
  int h = UiSystem::Current().Texts().Measure(Fonts(), "Ag", Style(size)).y;
  return (h > 0 ? static_cast<float>(h) : static_cast<float>(size)) * lineSpacing_;
}

std::vector<std::string> Text::WrapAt(int size, float width, bool* cutInsideWord) const {
  return TextLayout::Wrap(
      text_, width, [this, size](std::string_view s) { return MeasureWidth(s, size); }, cutInsideWord);
}

bool Text::Fits(int size, const Rect& r, bool wholeWords) const {
  // Must start false: Wrap returns early on empty text without writing the flag.
  bool cut = false;
  std::vector<std::string> lines = WrapAt(size, WrapWidth(r), &cut);
  if (wholeWords && cut) return false;
  if (static_cast<float>(lines.size()) * LineHeightAt(size) > r.height + 1e-3f) return false;
  // Still needed after wrapping: with horizontal overflow the lines are not wrapped at all, and a
  // single character can be wider than the rectangle.
  for (const std::string& line : lines)
    if (MeasureWidth(line, size) > r.width + 1e-3f) return false;
  return true;
}

void Text::Relayout(const Rect& r) const {
  float width = WrapWidth(r);
  // Without best fit the height is pinned to -1, so a rectangle that only changes height keeps its
  // layout.
  float height = bestFit_ ? r.height : -1.0f;
  if (!layoutStale_ && width == layoutWidth_ && height == layoutHeight_) return;
  int size = fontSize_;
  if (bestFit_) {
    // The largest size that fits with every word whole, else the largest that fits at
    // all: fitting only gets easier as the size shrinks.
    auto largestFitting = [&](bool wholeWords) {
      // Binary search: with sizes 10 to 40 it tries 25 first, then 33 if that fits or 17 if not.
      // Sizes are at least 1, so -1 can mean that none fits.
      int low = minSize_, high = maxSize_, found = -1;
      while (low <= high) {
        int mid = (low + high) / 2;
        if (Fits(mid, r, wholeWords)) {
          found = mid;
          low = mid + 1;
        } else {
          high = mid - 1;
        }
      }
      return found;
    };
    size = largestFitting(true);
    if (size < 0) size = largestFitting(false);
    if (size < 0) size = minSize_;
  }
  lines_ = WrapAt(size, width);
  layoutSize_ = size;
  layoutWidth_ = width;
  layoutHeight_ = height;
  layoutStale_ = false;
}

int Text::EffectiveFontSize() const {
  if (!bestFit_) return fontSize_;
  Relayout(GetTransform().GetRect());
  return layoutSize_;
}

// The reference points at the cached lines, which the next relayout replaces.
const std::vector<std::string>& Text::Lines() const {
  Relayout(GetTransform().GetRect());
  return lines_;
}

Vector2 Text::PreferredSize() const {
  float widest = 0;
  int size = bestFit_ ? maxSize_ : fontSize_;
  // A negative width splits at newlines only and never calls the measure function, so an empty one
  // will do.
  for (const std::string& line : TextLayout::Wrap(text_, -1, {})) widest = std::max(widest, MeasureWidth(line, size));
  if (!bestFit_) return {widest, static_cast<float>(Lines().size()) * LineHeightAt(size)};
  // Wrapped at the largest size directly, leaving the cached layout alone, so the result does not
  // depend on the size best fit last chose.
  return {widest, static_cast<float>(WrapAt(size, WrapWidth(GetTransform().GetRect())).size()) * LineHeightAt(size)};
}

void Text::Draw(const DrawContext& context) {
  Color tint = DrawColor(context.alpha);
  if (tint.a <= 0 || text_.empty()) return;
  FontBackend* fonts = Fonts();
  if (fonts == nullptr) return;
  const Rect& r = context.rect;
  Relayout(r);
  const float lineHeight = LineHeightAt(layoutSize_);
  std::size_t count = lines_.size();
  if (verticalOverflow_ == VerticalOverflow::Truncate && lineHeight > 0) {
    // A height of 100 with lines of 40 gives 2; the small tolerance keeps a line that fits exactly
    // from being lost to rounding.
    auto fit = static_cast<std::size_t>(std::floor(r.height / lineHeight + 1e-3f));
    count = std::min(count, std::max<std::size_t>(1, fit));
  }
  const float blockHeight = static_cast<float>(count) * lineHeight;
  const float fx = AnchorFractionX(alignment_), fy = AnchorFractionY(alignment_);
  // Y grows upwards, so lines are placed from the top down. A block of 40 centred in a height of
  // 100 starts 30 below the top edge.
  float top = r.y + r.height - (r.height - blockHeight) * fy;
  const float scale = context.mapping.scale > 0 ? context.mapping.scale : 1.0f;
  const int pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(layoutSize_) * scale)));
  TextCache& cache = UiSystem::Current().Texts();
  for (std::size_t i = 0; i < count; ++i, top -= lineHeight) {
    // Skipped lines still move top down through the loop header, so blank lines keep their height.
    if (lines_[i].empty()) continue;
    const TextCache::Line* line = cache.Get(fonts, &context.renderer, lines_[i], Style(pixelSize));
    if (line == nullptr || !line->texture) continue;
    // Drawn at the size it was rasterised at: one output pixel per texture pixel.
    float w = static_cast<float>(line->size.x) / scale, h = static_cast<float>(line->size.y) / scale;
    float x = r.x + (r.width - w) * fx;
    float y = top - (lineHeight - h) * 0.5f - h;
    context.renderer.DrawTexture(*line->texture, RectInt{0, 0, line->size.x, line->size.y},
                                 context.QuadPixels({x, y, w, h}), tint);
  }
}

}  // namespace engine
