#include "game/camera/AndroidActivityHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUri.h"
#include "engine/platform/Gallery.h"
#include "engine/render/ScreenCapture.h"
#include "game/camera/ShareSettings.h"

namespace game {

AndroidActivityHelper& AndroidActivityHelper::Instance() {
  return *engine::Singleton<AndroidActivityHelper>::Instance("AndroidActivityHelper");
}

void AndroidActivityHelper::Awake() { subjectTopic = engine::Application::ProductName(); }

void AndroidActivityHelper::CaptureScreenshot() {
  if (capturing) {
    Complete({"", "a photo is being taken already"});
    return;
  }
  capturing = true;
  StartRoutine(TakeScreenShot());
}

void AndroidActivityHelper::Complete(const ShotResult& result) {
  if (!result.error.empty()) engine::LogError("Photo not stored: " + result.error);
  if (screenShotCompleteCallback) screenShotCompleteCallback(result);
}

engine::Routine AndroidActivityHelper::TakeScreenShot() {
  // The frame drawn at the end of this one no longer shows what the scene just hid.
  co_await engine::EndOfFrame{};
  // The canvas only: a window that is not 9:16 has bars around it that are no part of the photo.
  engine::PixelImage pixels = engine::ScreenCapture::ReadCanvasPixels();
  co_await engine::NextFrame{};
  if (pixels.Empty()) {
    capturing = false;
    Complete({"", "the screen could not be read"});
    co_return;
  }
  // The encoding runs on a worker while the frames go on; its outcome comes back on the
  // main thread, and finds no helper if the helper went meanwhile.
  engine::Ref<AndroidActivityHelper> self = this;
  engine::Gallery::SavePicture(std::move(pixels), subjectTopic, contentMessage,
                               [self](const engine::ScreenCapture::SaveResult& saved) {
                                 if (AndroidActivityHelper* helper = self.Get()) helper->Stored(saved);
                               });
}

void AndroidActivityHelper::Stored(const engine::ScreenCapture::SaveResult& saved) {
  capturing = false;
  if (!saved.saved) {
    Complete({"", saved.error.empty() ? "the picture could not be written" : saved.error});
    return;
  }
  Complete({engine::FileUri(saved.file), ""});
}

bool AndroidActivityHelper::ShareActivity(const std::string& path) {
  const bool copied = engine::Application::SetClipboardText(ShareSettings::ShareText());
  const bool opened = engine::Application::OpenURL(path);
  return copied || opened;
}

}  // namespace game
