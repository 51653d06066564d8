#pragma once
// The first display's pixel density in steps of a quarter of 96 dpi (1, 1.25, ... 2),
// never below 1: what SDL reports, else on X what the desktop asks applications to scale
// for (the Xft.dpi resource) or the screen's physical size. 1 when nothing tells.
// Call after SDL's video subsystem has started.

namespace engine {

double FirstDisplayDensity();

}  // namespace engine
