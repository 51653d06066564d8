#pragma once
// ScreenCapture: reads the drawn frame back and encodes it as PNG off the main thread.
// A read-back costs about 2 ms; encoding a 540 x 960 frame 20-130 ms, so it never runs on
// the frame's thread.

#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "engine/render/PngCodec.h"
#include "engine/render/Texture.h"

namespace engine {

class ScreenCapture {
 public:
  // CaptureFrame: the last finished frame as a texture with its pixels. Null when the
  // backend cannot read back (the null backend returns an empty image).
  static std::shared_ptr<Texture> CaptureFrame(RenderBackend& renderer);

  // Done: the result of a save, given on the main thread (see RunCompletedCallbacks).
  using Done = std::function<void(bool saved, const std::filesystem::path& file)>;

  // SaveResult: how a save ended; `error` says why it failed, in words for a log or the player.
  struct SaveResult {
    bool saved = false;
    std::filesystem::path file;
    std::string error;
  };

  // SavePngAsync: encodes the pixels (copied; the caller may drop them) with the text
  // chunks on a worker thread and writes the file atomically, creating its folder. The
  // future tells whether the file was written; `done`, if set, is queued for the main
  // thread. Fails (false) on an empty image or a write error; never throws.
  static std::future<bool> SavePngAsync(PixelImage pixels, std::filesystem::path file, PngText text,
                                        Done done = nullptr, int compressionLevel = 1);

  // SavePngWithResultAsync: as SavePngAsync, with the reason of a failure in the result.
  static std::future<SaveResult> SavePngWithResultAsync(PixelImage pixels, std::filesystem::path file, PngText text,
                                                        Done done = nullptr, int compressionLevel = 1);

  // EncodePngAsync: only the encoding, on a worker thread. An empty result on failure.
  static std::future<std::vector<std::uint8_t>> EncodePngAsync(PixelImage pixels, PngText text,
                                                               int compressionLevel = 1);

  // RunCompletedCallbacks: runs the `done` callbacks of finished saves, in order. The
  // frame loop calls it once a frame on the main thread, so game code never runs on a
  // worker. Returns how many ran.
  static int RunCompletedCallbacks();
};

}  // namespace engine
