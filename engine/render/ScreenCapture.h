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
  // ReadFrame: the last finished frame of the current runtime, read back from its
  // renderer. Empty when there is no renderer or it cannot read back.
  static PixelImage ReadFrame();
  // CaptureFrame: the same as a texture with its pixels; null when nothing could be read.
  static std::shared_ptr<Texture> CaptureFrame();

  // ReadCanvasPixels: the same cut to the canvas: the letter-box bars around it are never
  // part of a photo, whatever the window's shape. Empty when nothing could be read.
  static PixelImage ReadCanvasPixels();
  // CanvasPixelRect: where the letter-boxed canvas lies on an output of `output` pixels.
  static RectInt CanvasPixelRect(Vector2Int output);
  // Crop: the part of `image` inside `rect` (clamped to the image); empty when none is.
  static PixelImage Crop(const PixelImage& image, const RectInt& rect);

  // SaveResult: how a save ended; `error` says why it failed, in words for a log or the player.
  struct SaveResult {
    bool saved = false;
    std::filesystem::path file;
    std::string error;
  };

  // Done: the result of a save, handed to the main thread of the runtime that asked
  // (MainThread); it runs at the end of one of that runtime's frames.
  using Done = std::function<void(const SaveResult& result)>;

  // SavePngAsync: encodes the pixels (copied; the caller may drop them) with the text
  // chunks on a worker thread and writes the file atomically, creating its folder. The
  // future tells whether the file was written; `done`, if set, is queued for the main
  // thread. Fails (false) on an empty image or a write error; never throws. Call it on the
  // main thread when `done` is set.
  static std::future<bool> SavePngAsync(PixelImage pixels, std::filesystem::path file, PngText text,
                                        Done done = nullptr, int compressionLevel = 1);

  // SavePngWithResultAsync: as SavePngAsync, with the reason of a failure in the result.
  static std::future<SaveResult> SavePngWithResultAsync(PixelImage pixels, std::filesystem::path file, PngText text,
                                                        Done done = nullptr, int compressionLevel = 1);

  // EncodePngAsync: only the encoding, on a worker thread. An empty result on failure.
  static std::future<std::vector<std::uint8_t>> EncodePngAsync(PixelImage pixels, PngText text,
                                                               int compressionLevel = 1);
};

}  // namespace engine
