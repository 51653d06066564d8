#pragma once
// The application icon as desktop icon themes look for it: a PNG for each size of the
// hicolor theme and a scalable SVG, all named after the game's application identifier.

#include <filesystem>
#include <vector>

namespace contentgen::ui {

inline constexpr const char* kDesktopIconName = "org.frillora.Frillora";

// The square sizes, in pixels, that desktops ask the hicolor theme for.
const std::vector<int>& DesktopIconSizes();

// Writes DIR/hicolor/<N>x<N>/apps/<name>.png for every size and
// DIR/hicolor/scalable/apps/<name>.svg. Throws std::runtime_error when a file cannot be written.
void WriteDesktopIcons(const std::filesystem::path& dir);

}  // namespace contentgen::ui
