/*
 * Photographs the screen, stores the picture in the gallery and hands links to the system for
 * sharing. CaptureScreenshot starts a routine that spreads the work over several frames, and every
 * outcome, good or bad, reaches the listener through Complete. The capturing flag allows one photo
 * at a time.
 */
#include "game/photo_booth/AndroidActivityHelper.h"

#include <chrono>
#include <future>

#include "engine/backend/RenderBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Singleton.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUri.h"
#include "engine/platform/Gallery.h"
#include "game/photo_booth/ShareSettings.h"

namespace game {

AndroidActivityHelper& AndroidActivityHelper::Instance() {
  return *engine::Singleton<AndroidActivityHelper>::Instance("AndroidActivityHelper");
}

void AndroidActivityHelper::Awake() { subjectTopic = engine::Application::ProductName(); }

void AndroidActivityHelper::CaptureScreenshot() {
  if (capturing) {
    // A second request is answered at once with an error through the same callback, while the
    // first photo carries on and reports later.
    Complete({"", "a photo is being taken already"});
    return;
  }
  capturing = true;
  StartRoutine(TakeScreenShot());
}

void AndroidActivityHelper::Complete(const ShotResult& result) {
  if (!result.error.empty()) engine::LogError("Photo not stored: " + result.error);
  if (ScreenShotCompleteCallback) ScreenShotCompleteCallback(result);
}

engine::Routine AndroidActivityHelper::TakeScreenShot() {
  // The frame drawn at the end of this one no longer shows what the scene just hid.
  co_await engine::EndOfFrame{};
  engine::RenderBackend* renderer = engine::Runtime::Current().Backends().renderer;
  engine::PixelImage pixels;
  // With no renderer the image stays empty and takes the same error path as a failed read.
  if (renderer != nullptr) pixels = renderer->ReadPixels();
  co_await engine::NextFrame{};
  if (pixels.Empty()) {
    // Cleared before Complete, here and after saving, so the callback may start another photo
    // straight away.
    capturing = false;
    Complete({"", "the screen could not be read"});
    co_return;
  }
  // The pixels are moved into the save and must not be used after this.
  std::future<engine::ScreenCapture::SaveResult> saving =
      engine::Gallery::SavePicture(std::move(pixels), subjectTopic, contentMessage);
  // Polled a frame at a time: the encoding runs on a worker, the frames go on meanwhile.
  while (saving.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await engine::NextFrame{};
  engine::ScreenCapture::SaveResult saved = saving.get();
  capturing = false;
  if (!saved.saved) {
    Complete({"", saved.error.empty() ? "the picture could not be written" : saved.error});
    co_return;
  }
  Complete({engine::FileUri(saved.file), ""});
}

// Both steps are tried whatever the first returns. True may mean that only the text was copied and
// nothing opened.
bool AndroidActivityHelper::ShareActivity(const std::string& path) {
  const bool copied = engine::Application::SetClipboardText(ShareSettings::ShareText());
  const bool opened = engine::Application::OpenURL(path);
  return copied || opened;
}

}  // namespace game
