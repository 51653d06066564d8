#pragma once
// Text: a label. UTF-8 text in a size (canvas units), colour and alignment, wrapped to
// its rectangle's width or left to overflow it. Each line is shaped and rasterised by the
// font backend at the output's pixel size and kept in the runtime's TextCache, so an
// unchanged label costs one blit per line each frame.

#include <string>
#include <vector>

#include "engine/backend/FontBackend.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Text : public Graphic {
 public:
  enum class HorizontalOverflow { Wrap, Overflow };
  enum class VerticalOverflow { Truncate, Overflow };

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  // FontSize: the height of the font in canvas units (at least 1).
  int FontSize() const { return fontSize_; }
  void SetFontSize(int size);
  bool IsBold() const { return bold_; }
  void SetBold(bool bold);
  TextAnchor Alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
  HorizontalOverflow GetHorizontalOverflow() const { return horizontalOverflow_; }
  void SetHorizontalOverflow(HorizontalOverflow overflow);
  // Truncate shows only the lines that fit the rectangle's height (always the first).
  VerticalOverflow GetVerticalOverflow() const { return verticalOverflow_; }
  void SetVerticalOverflow(VerticalOverflow overflow) { verticalOverflow_ = overflow; }
  // LineSpacing: a factor of the font's line height.
  float LineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing);

  // Best fit: the text takes the largest size from `minSize` to `maxSize` at which its
  // lines fit the rectangle (at `minSize` when none does), so a term that runs longer in
  // another language still fits its label. FontSize is then not used for drawing.
  bool IsBestFit() const { return bestFit_; }
  void SetBestFit(bool bestFit, int minSize = 10, int maxSize = 40);
  // EffectiveFontSize: the size the text is laid out and drawn at.
  int EffectiveFontSize() const;

  // Lines: the text broken into lines for the current rectangle.
  const std::vector<std::string>& Lines() const;
  // LineHeight: one line's advance in units at the effective size.
  float LineHeight() const { return LineHeightAt(EffectiveFontSize()); }
  // PreferredSize: the widest line without wrapping, and the height of the lines as
  // wrapped in the current width.
  Vector2 PreferredSize() const override;
  void Draw(const DrawContext& context) override;

 private:
  FontStyle Style(int pixelSize) const { return {pixelSize, bold_}; }
  float MeasureWidth(std::string_view line, int size) const;
  float LineHeightAt(int size) const;
  std::vector<std::string> WrapAt(int size, float width, bool* cutInsideWord = nullptr) const;
  // Fits: the text at `size` fits the rectangle; with wholeWords, without breaking a word.
  bool Fits(int size, const Rect& r, bool wholeWords) const;
  void Relayout(const Rect& r) const;
  float WrapWidth(const Rect& r) const { return horizontalOverflow_ == HorizontalOverflow::Wrap ? r.width : -1.0f; }

  std::string text_;
  int fontSize_ = 40;
  bool bold_ = false;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  HorizontalOverflow horizontalOverflow_ = HorizontalOverflow::Wrap;
  VerticalOverflow verticalOverflow_ = VerticalOverflow::Truncate;
  float lineSpacing_ = 1;
  bool bestFit_ = false;
  int minSize_ = 10;
  int maxSize_ = 40;

  // The layout of the last rectangle asked for; stale when the text, style or size change.
  mutable std::vector<std::string> lines_;
  mutable int layoutSize_ = 0;
  mutable float layoutWidth_ = -2;
  mutable float layoutHeight_ = -2;
  mutable bool layoutStale_ = true;
};

}  // namespace engine
