#include "engine/render/ScreenCapture.h"

#include <deque>
#include <mutex>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/render/WorkerPool.h"

namespace engine {
namespace {

struct Completed {
  std::mutex mutex;
  std::deque<std::function<void()>> callbacks;
};

// Never destroyed: the worker pool finishes queued saves while the process exits, after
// function-local statics made later than the pool are already gone.
Completed& TheCompleted() {
  static Completed* completed = new Completed();
  return *completed;
}

}  // namespace

std::shared_ptr<Texture> ScreenCapture::CaptureFrame(RenderBackend& renderer) {
  PixelImage pixels = renderer.ReadPixels();
  if (pixels.Empty()) return nullptr;
  return std::make_shared<Texture>(std::move(pixels));
}

std::future<std::vector<std::uint8_t>> ScreenCapture::EncodePngAsync(PixelImage pixels, PngText text,
                                                                     int compressionLevel) {
  auto promise = std::make_shared<std::promise<std::vector<std::uint8_t>>>();
  std::future<std::vector<std::uint8_t>> result = promise->get_future();
  WorkerPool::Shared().Post([promise, pixels = std::move(pixels), text = std::move(text), compressionLevel] {
    promise->set_value(EncodePng(pixels, text, compressionLevel));
  });
  return result;
}

namespace {

// Runs on a worker: encodes, writes, and queues `done` for the main thread.
ScreenCapture::SaveResult EncodeAndWrite(const PixelImage& pixels, const std::filesystem::path& file,
                                         const PngText& text, const ScreenCapture::Done& done, int compressionLevel) {
  ScreenCapture::SaveResult outcome{false, file, {}};
  std::vector<std::uint8_t> bytes = EncodePng(pixels, text, compressionLevel);
  if (bytes.empty()) {
    outcome.error = "the picture could not be encoded (empty or damaged image)";
  } else {
    try {
      WriteFileAtomically(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
      outcome.saved = true;
    } catch (const std::exception& error) {
      outcome.error = "cannot write " + file.string() + ": " + error.what();
    }
  }
  if (!outcome.saved) LogError("screenshot not saved: " + outcome.error);
  if (done) {
    std::lock_guard<std::mutex> lock(TheCompleted().mutex);
    TheCompleted().callbacks.push_back([done, saved = outcome.saved, file] { done(saved, file); });
  }
  return outcome;
}

}  // namespace

std::future<ScreenCapture::SaveResult> ScreenCapture::SavePngWithResultAsync(PixelImage pixels,
                                                                             std::filesystem::path file, PngText text,
                                                                             Done done, int compressionLevel) {
  auto promise = std::make_shared<std::promise<SaveResult>>();
  std::future<SaveResult> result = promise->get_future();
  WorkerPool::Shared().Post([promise, pixels = std::move(pixels), file = std::move(file), text = std::move(text),
                             done = std::move(done), compressionLevel] {
    promise->set_value(EncodeAndWrite(pixels, file, text, done, compressionLevel));
  });
  return result;
}

std::future<bool> ScreenCapture::SavePngAsync(PixelImage pixels, std::filesystem::path file, PngText text, Done done,
                                              int compressionLevel) {
  auto promise = std::make_shared<std::promise<bool>>();
  std::future<bool> result = promise->get_future();
  WorkerPool::Shared().Post([promise, pixels = std::move(pixels), file = std::move(file), text = std::move(text),
                             done = std::move(done), compressionLevel] {
    promise->set_value(EncodeAndWrite(pixels, file, text, done, compressionLevel).saved);
  });
  return result;
}

int ScreenCapture::RunCompletedCallbacks() {
  std::deque<std::function<void()>> ready;
  {
    std::lock_guard<std::mutex> lock(TheCompleted().mutex);
    ready.swap(TheCompleted().callbacks);
  }
  for (auto& callback : ready) callback();
  return static_cast<int>(ready.size());
}

}  // namespace engine
