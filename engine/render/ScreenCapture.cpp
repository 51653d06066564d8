/*
 * Reads the last frame from the current runtime's renderer, optionally cuts it to the letter-boxed
 * canvas, and hands pixels to the shared worker pool for encoding or saving. The capture half runs
 * on the calling thread and passes an empty image along when nothing could be read. The saving
 * half moves its arguments into a worker job and answers through a future. Both save methods share
 * one routine, which encodes, writes, logs a failure and queues the optional callback.
 */
#include "engine/render/ScreenCapture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <system_error>

#include "engine/backend/RenderBackend.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/io/AtomicFile.h"
#include "engine/render/WorkerPool.h"

namespace engine {
PixelImage ScreenCapture::ReadFrame() {
  RenderBackend* renderer = Runtime::Current().Backends().renderer;
  return renderer != nullptr ? renderer->ReadPixels() : PixelImage{};
}

std::shared_ptr<Texture> ScreenCapture::CaptureFrame() {
  PixelImage pixels = ReadFrame();
  if (pixels.Empty()) return nullptr;
  return std::make_shared<Texture>(std::move(pixels));
}

RectInt ScreenCapture::CanvasPixelRect(Vector2Int output) {
  if (output.x <= 0 || output.y <= 0) return {};
  // The smaller ratio makes the whole canvas fit, leaving bars on the other axis. Were the canvas
  // 540 x 960, an output of 1920 x 1080 gives min(3.56, 1.125) = 1.125, so 608 x 1080 pixels at x
  // = 656, y = 0.
  const float scale = std::min(static_cast<float>(output.x) / Transform::kCanvasWidth,
                               static_cast<float>(output.y) / Transform::kCanvasHeight);
  // Clamping after the rounding keeps the size within the output, so the centring offsets cannot
  // turn negative.
  const int width = std::clamp(static_cast<int>(std::lround(Transform::kCanvasWidth * scale)), 0, output.x);
  const int height = std::clamp(static_cast<int>(std::lround(Transform::kCanvasHeight * scale)), 0, output.y);
  return {(output.x - width) / 2, (output.y - height) / 2, width, height};
}

PixelImage ScreenCapture::Crop(const PixelImage& image, const RectInt& rect) {
  // The inner max keeps the clamp's bounds in order even for a negative image size.
  const int x0 = std::clamp(rect.x, 0, std::max(0, image.width));
  const int y0 = std::clamp(rect.y, 0, std::max(0, image.height));
  // The lower bound is x0, so a rectangle wholly outside gives zero width, not a negative one. On
  // an image 100 wide, x = -10 with width 50 becomes 0 to 40.
  const int x1 = std::clamp(rect.x + rect.width, x0, std::max(0, image.width));
  const int y1 = std::clamp(rect.y + rect.height, y0, std::max(0, image.height));
  PixelImage out;
  // The size test keeps the row copies inside the buffer when it holds fewer bytes than width and
  // height promise.
  if (x1 <= x0 || y1 <= y0 || image.rgba.size() < static_cast<std::size_t>(image.width) * image.height * 4) return out;
  out.width = x1 - x0;
  out.height = y1 - y0;
  out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
  const std::size_t rowBytes = static_cast<std::size_t>(out.width) * 4;
  for (int y = 0; y < out.height; ++y) {
    // Widened before multiplying, so the offset is not computed in int. With image width 100, x0 =
    // 10 and y0 = 5, row y = 2 starts at (7 * 100 + 10) * 4 = 2840.
    const std::size_t from = (static_cast<std::size_t>(y0 + y) * image.width + x0) * 4;
    std::memcpy(out.rgba.data() + static_cast<std::size_t>(y) * rowBytes, image.rgba.data() + from, rowBytes);
  }
  return out;
}

PixelImage ScreenCapture::ReadCanvasPixels() {
  PixelImage frame = ReadFrame();
  if (frame.Empty()) return frame;
  const RectInt canvas = CanvasPixelRect({frame.width, frame.height});
  // A frame without bars is returned as it is, which spares a second full-size copy.
  if (canvas.x == 0 && canvas.y == 0 && canvas.width == frame.width && canvas.height == frame.height) return frame;
  return Crop(frame, canvas);
}

std::future<std::vector<std::uint8_t>> ScreenCapture::EncodePngAsync(PixelImage pixels, PngText text,
                                                                     int compressionLevel) {
  // A promise can only be moved; holding it by shared_ptr keeps the lambda copyable.
  auto promise = std::make_shared<std::promise<std::vector<std::uint8_t>>>();
  std::future<std::vector<std::uint8_t>> result = promise->get_future();
  WorkerPool::Shared().Post([promise, pixels = std::move(pixels), text = std::move(text), compressionLevel] {
    promise->set_value(EncodePng(pixels, text, compressionLevel));
  });
  return result;
}

namespace {

// The report of a save, ready to be handed to the main thread that asked for it.
struct Report {
  ScreenCapture::Done done;
  // Set only together with `done`, so test `done` before using it.
  std::shared_ptr<MainThreadQueue> mainThread;
};

// Must run on the thread that asks for the save, because the queue is looked up here and not on
// the worker.
Report ReportTo(ScreenCapture::Done done) {
  if (!done) return {};
  return {std::move(done), MainThread::Queue()};
}

// Runs on a worker: encodes, writes, and hands `done` to the main thread.
ScreenCapture::SaveResult EncodeAndWrite(const PixelImage& pixels, const std::filesystem::path& file,
                                         const PngText& text, const Report& report, int compressionLevel) {
  // Starts as a failure that already names the file; only a completed write flips `saved`.
  ScreenCapture::SaveResult outcome{false, file, {}};
  std::vector<std::uint8_t> bytes = EncodePng(pixels, text, compressionLevel);
  if (bytes.empty()) {
    outcome.error = "the picture could not be encoded (empty or damaged image)";
  } else {
    try {
      // Pictures are meant to be shared: the desktop's umask decides who reads them.
      WriteFileAtomically(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                          FileAccess::Shared);
      outcome.saved = true;
    } catch (const std::exception& error) {
      // Catching here turns a write error into a result, so the callback is still queued and the
      // future still gets its value.
      outcome.error = "cannot write " + file.string() + ": " + error.what();
    }
  }
  if (!outcome.saved) LogError("screenshot not saved: " + outcome.error);
  // Queued before the caller fulfils its promise, so `done` may run while the future is not yet
  // ready; it gets its own copy of the outcome.
  if (report.done) report.mainThread->Enqueue([done = report.done, outcome] { done(outcome); });
  return outcome;
}

}  // namespace

std::future<ScreenCapture::SaveResult> ScreenCapture::SavePngWithResultAsync(PixelImage pixels,
                                                                             std::filesystem::path file, PngText text,
                                                                             Done done, int compressionLevel) {
  auto promise = std::make_shared<std::promise<SaveResult>>();
  std::future<SaveResult> result = promise->get_future();
  // ReportTo is evaluated while the capture is built, so still on the calling thread.
  WorkerPool::Shared().Post([promise, pixels = std::move(pixels), file = std::move(file), text = std::move(text),
                             report = ReportTo(std::move(done)), compressionLevel] {
    promise->set_value(EncodeAndWrite(pixels, file, text, report, compressionLevel));
  });
  return result;
}

std::future<bool> ScreenCapture::SavePngAsync(PixelImage pixels, std::filesystem::path file, PngText text, Done done,
                                              int compressionLevel) {
  auto promise = std::make_shared<std::promise<bool>>();
  std::future<bool> result = promise->get_future();
  WorkerPool::Shared().Post([promise, pixels = std::move(pixels), file = std::move(file), text = std::move(text),
                             report = ReportTo(std::move(done)), compressionLevel] {
    // Only the flag reaches the future; the reason of a failure goes to the log and to `done`.
    promise->set_value(EncodeAndWrite(pixels, file, text, report, compressionLevel).saved);
  });
  return result;
}

}  // namespace engine
