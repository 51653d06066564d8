#pragma once
// BrowserLoop: the frame loop of the browser build, where the browser owns the loop. Each
// animation frame runs a frame of the game only when one is due (Runtime::RunFrameIfDue);
// once nothing is due the loop pauses (no animation frames asked for at all) until input
// reaches the page or the next timed change comes (a timer). A frame that
// follows a save is held back from the screen until IndexedDB has committed the save.
// Under a script every animation frame runs one fixed-step frame, as on the desktop.

#ifdef __EMSCRIPTEN__

#include <functional>
#include <memory>

namespace engine {
class AutomationDriver;
class Runtime;
class SdlPlatform;
}  // namespace engine

namespace app {

struct BrowserGame {
  std::unique_ptr<engine::SdlPlatform> platform;
  std::unique_ptr<engine::Runtime> runtime;
  std::unique_ptr<engine::AutomationDriver> driver;  // only under a script
  std::function<void(int status)> atEnd;              // once, when a quit was asked
};

// RunInBrowser: hands the loop to the browser and returns at once (main returns too; the
// page keeps the game). The game object lives until the quit.
void RunInBrowser(std::unique_ptr<BrowserGame> game);

}  // namespace app

#endif
