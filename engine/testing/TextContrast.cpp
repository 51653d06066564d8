/*
 * Judges how readable labels are from two rendered frames. VisibleLabels picks the labels of the
 * persistent and active scenes that are worth judging; MeasureLabels maps each one's corners to
 * pixels, collects the luminance behind its letters and turns it into a ratio and a goal. The
 * label pointers are not owned, so the labels must stay alive between the two calls.
 */
#include "engine/testing/TextContrast.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Undoes the sRGB curve, since luminance weights only add up on linear light: 0.5 becomes ((0.5 +
// 0.055) / 1.055)^2.4, about 0.214. Near black the curve is a straight line.
double Linear(float channel) {
  const double c = std::clamp(static_cast<double>(channel), 0.0, 1.0);
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Expects tightly packed rows of four bytes per pixel. There is no bounds check here: callers
// clamp x and y first.
Color PixelAt(const PixelImage& image, int x, int y) {
  const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4;
  return Color::FromRgba8(image.rgba[at], image.rgba[at + 1], image.rgba[at + 2]);
}

// Differs: a letter pixel, not the noise of scaling or a clip moving on by a frame.
bool Differs(const PixelImage& a, const PixelImage& b, int x, int y) {
  const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(a.width) + static_cast<std::size_t>(x)) * 4;
  int sum = 0;
  for (int c = 0; c < 3; ++c) sum += std::abs(static_cast<int>(a.rgba[at + c]) - static_cast<int>(b.rgba[at + c]));
  // The sum runs over three channels, so a change of 16 in each (48) is still noise and 17 in each
  // (51) is a letter.
  return sum > 48;
}

const GameObject* RootOf(const GameObject* object) {
  while (object != nullptr && object->GetParent() != nullptr) object = object->GetParent();
  return object;
}

// UnderAnotherScreen: a popup or message (another root, with its shade) lies over the
// middle of the label, so the label is not there to be read now.
bool UnderAnotherScreen(const Text& label) {
  const auto c = label.GetTransform().WorldCorners();
  const GameObject* hit = EventSystem::Current().Raycast((c[0] + c[2]) * 0.5f);
  return hit != nullptr && RootOf(hit) != RootOf(&label.GetGameObject());
}

}  // namespace

double RelativeLuminance(Color c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }

double ContrastRatio(Color a, Color b) {
  // The order of the arguments does not matter. Black against white gives 1.05 / 0.05 = 21, and
  // the 0.05 keeps the divisor above zero.
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double ContrastGoal(const Text& label) {
  return label.IsBold() && label.EffectiveFontSize() >= kLargeBoldSize ? kLargeTextContrastGoal : kTextContrastGoal;
}

std::vector<Text*> VisibleLabels(Runtime& runtime) {
  std::vector<Text*> labels;
  for (Scene* scene : {&runtime.PersistentScene(), &runtime.ActiveScene()}) {
    for (const auto& root : scene->Roots()) {
      if (!root->IsActiveInHierarchy() || root->IsDestroying()) continue;
      for (Text* text : root->GetComponentsInChildren<Text>())
        if (text->IsEnabled() && !text->GetText().empty() && (text->GetColor() * text->TransitionTint()).a > 0.05f &&
            !UnderAnotherScreen(*text))
          labels.push_back(text);
    }
  }
  return labels;
}

std::vector<LabelContrast> MeasureLabels(const std::vector<Text*>& labels, const Runtime::CanvasMapping& mapping,
                                         const PixelImage& drawn, const PixelImage& withoutLabels) {
  std::vector<LabelContrast> out;
  // Both frames are read with the same index, so frames of different sizes give an empty result.
  if (drawn.Empty() || drawn.width != withoutLabels.width || drawn.height != withoutLabels.height) return out;
  for (Text* label : labels) {
    const auto corners = label->GetTransform().WorldCorners();
    // The limits start inside out so that the first corner sets them all. Taking all four corners
    // covers rotated labels and a y axis that runs either way.
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    for (Vector2 corner : corners) {
      const Vector2 p = mapping.ToPixels(corner);
      left = std::min(left, p.x), right = std::max(right, p.x);
      top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    // Rounds outward to whole pixels, with x1 and y1 exclusive: 10.3 to 20.2 scans pixels 10 to
    // 20. A label wholly off the frame gets an empty range and drops out below.
    const int x0 = std::max(0, static_cast<int>(std::floor(left))), x1 = std::min(drawn.width, static_cast<int>(std::ceil(right)));
    const int y0 = std::max(0, static_cast<int>(std::floor(top))), y1 = std::min(drawn.height, static_cast<int>(std::ceil(bottom)));
    std::vector<double> behind;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (Differs(drawn, withoutLabels, x, y)) behind.push_back(RelativeLuminance(PixelAt(withoutLabels, x, y)));
    if (behind.empty()) continue;
    // Only the median has to land in its place, so a full sort is not needed. With an even count
    // it is the upper middle: index 2 of 4 values.
    std::nth_element(behind.begin(), behind.begin() + static_cast<std::ptrdiff_t>(behind.size() / 2), behind.end());
    const double background = behind[behind.size() / 2];
    // A see-through label mixes with what is behind it; judge the colour it ends up as.
    const Color ink = label->GetColor() * label->TransitionTint();
    const double a = std::clamp(static_cast<double>(ink.a), 0.0, 1.0);
    // White at alpha 0.5 over black comes out as 0.5, so its ratio is 0.55 / 0.05 = 11, not 21.
    const double text = a * RelativeLuminance(ink) + (1 - a) * background;
    LabelContrast result;
    result.path = label->GetGameObject().Path();
    result.text = label->GetText();
    result.ratio = (std::max(text, background) + 0.05) / (std::min(text, background) + 0.05);
    result.goal = ContrastGoal(*label);
    result.letterPixels = static_cast<int>(behind.size());
    out.push_back(std::move(result));
  }
  return out;
}

}  // namespace engine
