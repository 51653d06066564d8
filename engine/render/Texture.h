#pragma once
// Texture: pixels that may still be decoding on a worker thread, uploaded to the
// renderer on first draw. Width and height are known before the pixels are.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/backend/RenderBackend.h"

namespace engine {

class Texture {
 public:
  // From ready pixels.
  explicit Texture(PixelImage image);
  // From a decoder that runs on a worker thread (or at first use, whichever comes first).
  // `source` names the art's file: a decoder that gives nothing is reported under that
  // name when the texture is first drawn (engine::ReportUndecodableArt); without a name it
  // is only logged.
  Texture(int width, int height, std::function<PixelImage()> decode, std::string source = {});
  ~Texture();

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Acquire: the backend texture, uploading (and, when needed, waiting for the decode) on
  // first use. Null when the pixels could not be decoded or uploaded; pixels that could
  // not be decoded are reported once (see the constructor).
  const BackendTexture* Acquire(RenderBackend& renderer);

  // Pixels: the decoded pixels (waits for the decode). Empty on failure.
  const PixelImage& Pixels();

  // StartDecode: begins decoding on a worker thread now, if it has not begun.
  void StartDecode();

  // IsDecoded: true once the pixels are ready (or failed). Never waits.
  bool IsDecoded() const;
  // IsUploaded: a renderer holds a copy now.
  bool IsUploaded() const;
  // IsDecoding: a decode was started (StartDecode) and has not finished. Never waits.
  bool IsDecoding() const;

  // Unload: lets go of the decoded pixels and of the renderer copy, so the texture holds
  // no pixels at all; the next StartDecode, Pixels or Acquire decodes again (a draw never
  // finds it blank). A decode still running on a worker is let go when it ends, unless
  // someone asks for the pixels first. A texture made from ready pixels cannot decode them
  // again and keeps both.
  void Unload();
  // ReleasePixels: lets go of the decoded pixels only (after a read of them, such as a
  // picture composed from the page); the renderer copy stays. A decode still running is
  // left alone. Same exception as Unload.
  void ReleasePixels();

  // ReleaseBackendTexture: drops the uploaded copy (before its renderer goes away, or to
  // free video memory); the next Acquire uploads again.
  void ReleaseBackendTexture();

  // ResidentBytes: what every texture of the process holds now, at 4 bytes a pixel: decoded
  // pixels kept in memory, and copies uploaded to a renderer (for memory figures).
  struct Resident {
    std::int64_t decoded = 0;
    std::int64_t uploaded = 0;
  };
  static Resident ResidentBytes();

 private:
  struct State;
  int width_ = 0;
  int height_ = 0;
  std::string source_;
  std::unique_ptr<State> state_;
};

}  // namespace engine
