#pragma once
// Where the first window goes: the largest 9:16 window the display's usable area holds (at
// most 90 % of its height), no larger than the game's own size scaled for the display's
// pixel density, centred; or the window the player left last time when it still lies
// wholly on one of the displays. Pure rules, so they are tested as tables; SdlPlatform asks
// SDL for the displays.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct WindowRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  bool operator==(const WindowRect&) const = default;
};

// FitFirstWindow: the window for a display whose usable area is `usable` and whose pixel
// density is `densityScale` times 96 dpi (1 when unknown), for a game drawn at
// `baseW` x `baseH` (540 x 960).
WindowRect FitFirstWindow(const WindowRect& usable, double densityScale, int baseW = 540, int baseH = 960);

// RememberedWindowOn: `remembered` when it lies wholly inside one of `usableAreas`, else
// nothing (its display is gone, or smaller now).
std::optional<WindowRect> RememberedWindowOn(const WindowRect& remembered, const std::vector<WindowRect>& usableAreas);

// FormatWindowRect / ParseWindowRect: "x,y,w,h", as the preference store keeps it; a
// text that is not four integers with a positive size parses as nothing.
std::string FormatWindowRect(const WindowRect& rect);
std::optional<WindowRect> ParseWindowRect(std::string_view text);

}  // namespace engine
