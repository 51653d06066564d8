#ifdef __EMSCRIPTEN__

#include "app/BrowserLoop.h"

#include <emscripten.h>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/QuitRequest.h"
#include "engine/core/Redraw.h"
#include "engine/core/Runtime.h"
#include "engine/testing/AutomationDriver.h"

namespace app {
namespace {

BrowserGame* gGame = nullptr;

EM_JS(int, SaveNotStoredYet, (), {
  return Module.frilloraStorage && Module.frilloraStorage.pending() ? 1 : 0;
});

// Tells the page the first frame is up (its loading text goes) and, later, that the game ended.
EM_JS(void, TellPageFirstFrame, (), {
  if (Module.frilloraFirstFrame) Module.frilloraFirstFrame();
});
EM_JS(void, TellPageEnded, (int status), {
  if (Module.frilloraEnded) Module.frilloraEnded(status);
});

void End() {
  BrowserGame* game = gGame;
  gGame = nullptr;
  emscripten_cancel_main_loop();
  const int status = engine::QuitRequest::IsAsked() ? engine::QuitRequest::ExitCode() : 0;
  engine::Redraw::SetWakeTarget(nullptr);
  game->driver.reset();
  if (game->atEnd) game->atEnd(status);
  TellPageEnded(status);
}

void Step() {
  BrowserGame* game = gGame;
  if (game == nullptr) return;
  if (engine::QuitRequest::IsAsked()) {
    End();
    return;
  }
  const auto drawnBefore = game->runtime->FramesDrawn();
  if (game->driver) {
    game->runtime->RunFrame();
    game->driver->AfterFrame();
  } else {
    game->runtime->RunFrameIfDue();
  }
  if (drawnBefore == 0 && game->runtime->FramesDrawn() > 0) TellPageFirstFrame();
  if (engine::QuitRequest::IsAsked()) End();
}

}  // namespace

void RunInBrowser(std::unique_ptr<BrowserGame> game) {
  gGame = game.release();
  gGame->runtime->SetDrawHold([] { return SaveNotStoredYet() != 0; });
  engine::Redraw::SetWakeTarget(gGame->platform.get());
  // 0: the browser's animation frames; true: main does not return into the runtime's
  // teardown, the game stays alive between the browser's calls.
  emscripten_set_main_loop(Step, 0, true);
}

}  // namespace app

#endif
