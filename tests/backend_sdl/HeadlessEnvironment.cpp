// The SDL tests run headless and silent wherever they are started from: ctest's
// environment property carries only the first of its variables through test discovery,
// so each program sets SDL's drivers itself unless the caller chose others.

#include <cstdlib>

namespace {

const bool kHeadless = [] {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
}();

}  // namespace
