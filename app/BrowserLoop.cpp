#ifdef __EMSCRIPTEN__

#include "app/BrowserLoop.h"

#include <emscripten.h>

#include <cmath>
#include <string>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/BetweenFrames.h"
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
// What the page (and its tests and benchmarks) may read: frames drawn, the milliseconds
// the frames that drew took, the active scene since when.
EM_JS(void, TellPageFrames, (double drawn, double drawingMs), {
  Module.frilloraFramesDrawn = drawn;
  Module.frilloraDrawingMs = drawingMs;
});
EM_JS(void, TellPageScene, (const char* name), {
  const scene = UTF8ToString(name);
  Module.frilloraScene = scene;
  if (!Module.frilloraScenes) Module.frilloraScenes = [];
  Module.frilloraScenes.push({scene : scene, at : performance.now()});
});

double gDrawingMs = 0;
std::string gScene;
bool gPaused = false;

// At rest the main loop is paused, so the browser has no animation frame to serve at all;
// input on the page (page.js calls Module.frilloraWake) or the timer of the next timed
// change resumes it. A negative `seconds` sets no timer.
EM_JS(void, WakeAfter, (double seconds), {
  if (Module.frilloraWakeTimer) clearTimeout(Module.frilloraWakeTimer);
  Module.frilloraWakeTimer = 0;
  if (seconds >= 0)
    Module.frilloraWakeTimer = setTimeout(function() {
      Module.frilloraWakeTimer = 0;
      Module.frilloraWake();
    }, Math.ceil(seconds * 1000));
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
  const double startedAt = emscripten_get_now();
  if (game->driver) {
    game->runtime->RunFrame();
  } else if (!game->runtime->RunFrameIfDue() && !engine::BetweenFrames::HasWork()) {
    const double wait = game->runtime->SecondsUntilNextFrame();
    if (wait > 0) {
      gPaused = true;
      emscripten_pause_main_loop();
      WakeAfter(std::isinf(wait) ? -1.0 : wait);
      return;
    }
  }
  const auto drawn = game->runtime->FramesDrawn();
  if (drawn != drawnBefore) {
    gDrawingMs += emscripten_get_now() - startedAt;
    TellPageFrames(static_cast<double>(drawn), gDrawingMs);
  }
  if (game->driver) game->driver->AfterFrame();
  if (game->runtime->ActiveSceneName() != gScene) {
    gScene = game->runtime->ActiveSceneName();
    TellPageScene(gScene.c_str());
  }
  if (drawnBefore == 0 && drawn > 0) TellPageFirstFrame();
  if (engine::QuitRequest::IsAsked()) End();
}

}  // namespace

// frillora_wake: the page saw input (or a timer ran out): the loop runs again.
extern "C" EMSCRIPTEN_KEEPALIVE void frillora_wake() {
  if (!gPaused || gGame == nullptr) return;
  gPaused = false;
  emscripten_resume_main_loop();
}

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
