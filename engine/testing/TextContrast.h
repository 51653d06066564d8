#pragma once
// TextContrast: how readable the labels on screen are, measured on drawn frames: the
// contrast ratio (as WCAG 2 defines it) between each label's colour and the pixels behind
// its letters. The letters are found by comparing the frame as drawn with the same frame
// drawn with every label hidden: inside a label's box, the pixels that differ are its
// letters, and the hidden-label frame holds what is behind them.

#include <string>
#include <vector>

#include "engine/backend/RenderBackend.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"

namespace engine {

class Text;

// RelativeLuminance: of an sRGB colour (alpha ignored), 0 for black to 1 for white.
double RelativeLuminance(Color c);
// ContrastRatio: (lighter + 0.05) / (darker + 0.05), from 1 to 21.
double ContrastRatio(Color a, Color b);

// The goals: 4.5:1 for text, 3:1 for large bold labels (bold at kLargeBoldSize canvas
// units or more, about 14 pt bold on a phone showing the 1080-unit-wide canvas).
inline constexpr double kTextContrastGoal = 4.5;
inline constexpr double kLargeTextContrastGoal = 3.0;
inline constexpr int kLargeBoldSize = 44;
double ContrastGoal(const Text& label);

struct LabelContrast {
  std::string path;
  std::string text;
  double ratio = 0;     // against the median background behind the letters
  double goal = 0;
  int letterPixels = 0;
  bool Meets() const { return ratio + 1e-9 >= goal; }
};

// VisibleLabels: every text of the loaded scenes that is drawn now and there to be read
// (active, enabled, with text and a colour that is not transparent, and not under a popup
// or message of another root that covers its middle).
std::vector<Text*> VisibleLabels(Runtime& runtime);

// MeasureLabels: the contrast of each label, from the frame `drawn` and the frame
// `withoutLabels` (same size). Labels without letter pixels (clipped away, off screen)
// are left out.
std::vector<LabelContrast> MeasureLabels(const std::vector<Text*>& labels, const Runtime::CanvasMapping& mapping,
                                         const PixelImage& drawn, const PixelImage& withoutLabels);

}  // namespace engine
