#include "engine/backend/sdl/SdlDisplayDensity.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#if defined(SDL_VIDEO_DRIVER_X11) && defined(FRILLORA_HAS_X11)
#include <X11/Xlib.h>
#endif

namespace engine {
namespace {

// XDpi: the X server's word on the density: Xft.dpi, which desktops set for scaling, else
// the screen's size in millimetres. 0 when not on X.
double XDpi() {
#if defined(SDL_VIDEO_DRIVER_X11) && defined(FRILLORA_HAS_X11)
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || std::strcmp(driver, "x11") != 0) return 0;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 0;
  double dpi = 0;
  if (const char* xft = XGetDefault(display, "Xft", "dpi")) dpi = std::atof(xft);
  const int screen = DefaultScreen(display);
  if (dpi <= 0 && DisplayHeightMM(display, screen) > 0)
    dpi = DisplayHeight(display, screen) * 25.4 / DisplayHeightMM(display, screen);
  XCloseDisplay(display);
  return dpi;
#else
  return 0;
#endif
}

}  // namespace

double FirstDisplayDensity() {
  float reported = 0;
  double dpi = SDL_GetDisplayDPI(0, &reported, nullptr, nullptr) == 0 ? reported : 0;
  if (!(dpi > 0)) dpi = XDpi();
  if (!(dpi > 0) || !std::isfinite(dpi)) return 1.0;
  // Quarter steps: screens report 93 or 99 dpi for what is meant as 96.
  return std::clamp(std::round(dpi / 96.0 * 4.0) / 4.0, 1.0, 4.0);
}

}  // namespace engine
