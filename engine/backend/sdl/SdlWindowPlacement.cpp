/*
 * Computes a centred window rectangle, checks a saved one against display areas, and converts
 * rectangles to and from text. The functions share no state; an empty optional means unusable
 * input.
 */
#include "engine/backend/sdl/SdlWindowPlacement.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

WindowRect FitFirstWindow(const WindowRect& usable, double densityScale, int baseW, int baseH) {
  const double scale = densityScale > 0 && std::isfinite(densityScale) ? densityScale : 1.0;
  // Whole pixels of the game's shape: heights that are multiples of 16 keep 9:16 exact.
  const double tallest = std::min({baseH * scale, usable.h * 0.9, usable.w * static_cast<double>(baseH) / baseW});
  // Rounds down to a multiple of 16, at least 16 even when the area is empty. A 1920x1040 area at
  // scale 1 gives 936, so 928 high and 522 wide.
  const int h = std::max(16, static_cast<int>(tallest / 16) * 16);
  const int w = h * baseW / baseH;
  return {usable.x + (usable.w - w) / 2, usable.y + (usable.h - h) / 2, w, h};
}

std::optional<WindowRect> RememberedWindowOn(const WindowRect& remembered, const std::vector<WindowRect>& usableAreas) {
  if (remembered.w <= 0 || remembered.h <= 0) return std::nullopt;
  for (const WindowRect& area : usableAreas) {
    // Touching edges count as inside, but a window spanning two areas fits neither.
    if (remembered.x >= area.x && remembered.y >= area.y && remembered.x + remembered.w <= area.x + area.w &&
        remembered.y + remembered.h <= area.y + area.h)
      return remembered;
  }
  return std::nullopt;
}

std::string FormatWindowRect(const WindowRect& rect) {
  return std::to_string(rect.x) + "," + std::to_string(rect.y) + "," + std::to_string(rect.w) + "," +
         std::to_string(rect.h);
}

std::optional<WindowRect> ParseWindowRect(std::string_view text) {
  int values[4] = {};
  const char* at = text.data();
  const char* end = text.data() + text.size();
  for (int i = 0; i < 4; ++i) {
    // Accepts a minus sign but no leading space or plus; overflow is an error.
    auto [next, ec] = std::from_chars(at, end, values[i]);
    if (ec != std::errc()) return std::nullopt;
    at = next;
    if (i < 3) {
      if (at == end || *at != ',') return std::nullopt;
      ++at;
    }
  }
  // Trailing text is refused, so "1,2,3,4," fails.
  if (at != end || values[2] <= 0 || values[3] <= 0) return std::nullopt;
  return WindowRect{values[0], values[1], values[2], values[3]};
}

}  // namespace engine
