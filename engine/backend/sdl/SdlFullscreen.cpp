#include "engine/backend/sdl/SdlFullscreen.h"

#include <SDL_syswm.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A window manager answers within a few frames; one that takes longer still ends with a
// covered display, only by hand.
constexpr std::uint64_t kCheckDelayMs = 300;

}  // namespace

bool SdlFullscreen::Set(bool on) {
  if (on == on_) return true;
  if (on) {
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return false;
    on_ = true;
    checkAt_ = SDL_GetTicks64() + kCheckDelayMs;
    return true;
  }
  checkAt_ = 0;
  if (stretched_) {
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    stretched_ = false;
  } else if (SDL_SetWindowFullscreen(window_, 0) != 0) {
    return false;
  }
  on_ = false;
  return true;
}

int SdlFullscreen::CheckDueIn() const {
  if (checkAt_ == 0) return -1;
  const std::uint64_t now = SDL_GetTicks64();
  return now >= checkAt_ ? 0 : static_cast<int>(checkAt_ - now);
}

void SdlFullscreen::Poll() {
  if (checkAt_ == 0 || SDL_GetTicks64() < checkAt_) return;
  checkAt_ = 0;
  int realW = 0, realH = 0, sdlW = 0, sdlH = 0;
  if (!on_ || stretched_ || !RealSize(&realW, &realH)) return;
  SDL_GetWindowSize(window_, &sdlW, &sdlH);
  if (realW == sdlW && realH == sdlH) return;
  Log("full screen: the window stayed " + std::to_string(realW) + " x " + std::to_string(realH) +
          " (no window manager?); covering the display by hand");
  Stretch();
}

void SdlFullscreen::Stretch() {
  // Back to a plain window first, so SDL's idea of its size is the real one again.
  SDL_SetWindowFullscreen(window_, 0);
  SDL_Rect display{};
  if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &display) != 0) {
    LogWarning(std::string("cannot cover the display: ") + SDL_GetError());
    on_ = false;
    return;
  }
  SDL_SetWindowBordered(window_, SDL_FALSE);
  SDL_SetWindowPosition(window_, display.x, display.y);
  SDL_SetWindowSize(window_, display.w, display.h);
  stretched_ = true;
}

bool SdlFullscreen::RealSize(int* width, int* height) const {
#if defined(SDL_VIDEO_DRIVER_X11) && defined(FRILLORA_HAS_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window_, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return false;
  XWindowAttributes attributes;
  if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0) return false;
  *width = attributes.width;
  *height = attributes.height;
  return true;
#else
  // Other display servers (Wayland) always give the window the size SDL reports.
  (void)width;
  (void)height;
  return false;
#endif
}

}  // namespace engine
