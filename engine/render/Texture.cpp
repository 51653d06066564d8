#include "engine/render/Texture.h"

#include <atomic>
#include <condition_variable>

#include "engine/core/Log.h"
#include "engine/render/PngCodec.h"
#include "engine/render/UndecodableArt.h"
#include "engine/render/WorkerPool.h"

namespace engine {
namespace {
std::atomic<std::int64_t> gDecodedBytes{0};
std::atomic<std::int64_t> gUploadedBytes{0};
std::int64_t BytesOf(const PixelImage& image) { return static_cast<std::int64_t>(image.rgba.size()); }
std::int64_t BytesOf(const BackendTexture* texture) {
  return texture == nullptr ? 0 : std::int64_t{texture->Width()} * texture->Height() * 4;
}
}  // namespace

// The decode job outlives the Texture when the texture is dropped while its page is still
// decoding on a worker, so the shared part sits behind a shared_ptr the job holds too.
struct DecodeJob {
  std::mutex mutex;
  std::condition_variable done;
  std::function<PixelImage()> decode;  // kept so dropped pixels can be decoded again
  bool started = false;
  bool queued = false;  // posted to the pool, not yet taken by it
  bool finished = false;
  bool dropped = false;          // pixels let go after an upload that still lives
  bool discardWhenDone = false;  // unloaded while decoding: the running decode is not wanted
  PixelImage pixels;             // changed only through SetPixels, which keeps the count

  ~DecodeJob() { gDecodedBytes -= BytesOf(pixels); }
  void SetPixels(PixelImage image) {
    gDecodedBytes += BytesOf(image) - BytesOf(pixels);
    pixels = std::move(image);
  }
  // ForgetPixels: back to "never decoded", so the next caller decodes again.
  void ForgetPixels() {
    SetPixels(PixelImage{});
    started = false;
    finished = false;
    dropped = false;
  }

  void RunLocked(std::unique_lock<std::mutex>& lock) {
    started = true;
    finished = false;  // a second caller waits for this run instead of starting another
    dropped = false;
    std::function<PixelImage()> work = decode;
    lock.unlock();
    PixelImage result;
    try {
      result = work ? work() : PixelImage{};
    } catch (const std::exception& error) {
      LogError(std::string("texture decode failed: ") + error.what());
    }
    lock.lock();
    if (discardWhenDone) {
      // Nobody waits: whoever asks for the pixels first takes the flag back.
      discardWhenDone = false;
      ForgetPixels();
      lock.unlock();
      result = PixelImage{};  // freed outside the lock
      lock.lock();
      return;
    }
    SetPixels(std::move(result));
    finished = true;
    done.notify_all();
  }
};

struct Texture::State {
  std::shared_ptr<DecodeJob> job = std::make_shared<DecodeJob>();
  const RenderBackend* uploadedTo = nullptr;  // the owner, not a per-frame wrapper of it
  std::unique_ptr<BackendTexture> uploaded;  // changed only through SetUploaded
  bool uploadFailed = false;

  ~State() { gUploadedBytes -= BytesOf(uploaded.get()); }
  void SetUploaded(std::unique_ptr<BackendTexture> texture) {
    gUploadedBytes += BytesOf(texture.get()) - BytesOf(uploaded.get());
    uploaded = std::move(texture);
  }
};

Texture::Resident Texture::ResidentBytes() { return {gDecodedBytes.load(), gUploadedBytes.load()}; }

Texture::Texture(PixelImage image)
    : width_(image.width), height_(image.height), state_(std::make_unique<State>()) {
  state_->job->SetPixels(std::move(image));
  state_->job->started = true;
  state_->job->finished = true;
}

Texture::Texture(int width, int height, std::function<PixelImage()> decode, std::string source)
    : width_(width), height_(height), source_(std::move(source)), state_(std::make_unique<State>()) {
  state_->job->decode = std::move(decode);
}

Texture::~Texture() = default;

void Texture::StartDecode() {
  std::shared_ptr<DecodeJob> job = state_->job;
  {
    std::lock_guard<std::mutex> lock(job->mutex);
    job->discardWhenDone = false;  // wanted again while an unloaded decode still runs
    if (job->started) return;      // decoding, decoded, or its pixels live on the renderer
    job->started = true;
    job->queued = true;
  }
  WorkerPool::Shared().Post(
      [job] {
        std::unique_lock<std::mutex> lock(job->mutex);
        if (!job->queued) return;  // the main loop could not wait for it and decoded it itself
        job->queued = false;
        if (job->discardWhenDone) {  // unloaded before a worker got to it
          job->discardWhenDone = false;
          job->ForgetPixels();
          return;
        }
        job->RunLocked(lock);
      },
      WorkerPool::Job::MayBeAbandoned);
}

const PixelImage& Texture::Pixels() {
  DecodeJob& job = *state_->job;
  std::unique_lock<std::mutex> lock(job.mutex);
  if (!job.started) {
    // Nobody asked for it early: decoding here is quicker than queuing and waiting.
    job.RunLocked(lock);
  } else if (!job.finished && job.queued && WorkerPool::kBuildMode == WorkerPool::Mode::MainLoop) {
    // The pool runs on this very thread, between frames: waiting for it would never end.
    job.queued = false;
    job.discardWhenDone = false;
    job.RunLocked(lock);
  } else if (!job.finished) {
    job.discardWhenDone = false;
    job.done.wait(lock, [&] { return job.finished; });
  } else if (job.dropped) {
    // The pixels were dropped after an upload (which may itself be gone since); decode
    // them again for the caller.
    job.RunLocked(lock);
  }
  return job.pixels;
}

const BackendTexture* Texture::Acquire(RenderBackend& renderer) {
  State& state = *state_;
  const RenderBackend* owner = &renderer.Owner();
  if (state.uploadedTo == owner && state.uploaded != nullptr) return state.uploaded.get();
  if (state.uploadedTo == owner && state.uploadFailed) return nullptr;
  const PixelImage& image = Pixels();
  state.uploadedTo = owner;
  state.SetUploaded(image.Empty() ? nullptr : renderer.CreateTexture(image));
  state.uploadFailed = state.uploaded == nullptr;
  if (state.uploadFailed) {
    LogWarning("texture could not be decoded or uploaded (" + std::to_string(width_) + "x" +
               std::to_string(height_) + ")");
    // Art that decodes in no density must not be drawn blank: the game is told.
    if (image.Empty() && !source_.empty() && !PngDecodesAbandoned()) ReportUndecodableArt(source_);
    return nullptr;
  }
  // A page that can be decoded again need not keep 16 MB of pixels once it is on the renderer.
  std::lock_guard<std::mutex> lock(state.job->mutex);
  if (state.job->decode) {
    state.job->SetPixels(PixelImage{});
    state.job->dropped = true;
  }
  return state.uploaded.get();
}

void Texture::ReleaseBackendTexture() {
  state_->SetUploaded(nullptr);
  state_->uploadedTo = nullptr;
  state_->uploadFailed = false;
  // Pixels let go after the upload are gone with it: decode afresh when asked.
  std::lock_guard<std::mutex> lock(state_->job->mutex);
  if (state_->job->dropped) state_->job->ForgetPixels();
}

void Texture::Unload() {
  DecodeJob& job = *state_->job;
  {
    std::lock_guard<std::mutex> lock(job.mutex);
    if (!job.decode) return;
    if (job.started && !job.finished) job.discardWhenDone = true;
  }
  ReleaseBackendTexture();
  ReleasePixels();
}

void Texture::ReleasePixels() {
  DecodeJob& job = *state_->job;
  PixelImage released;  // freed outside the lock
  std::lock_guard<std::mutex> lock(job.mutex);
  if (!job.decode || !job.finished || job.dropped) return;  // nothing decoded is held yet
  released = std::move(job.pixels);
  gDecodedBytes -= BytesOf(released);
  job.pixels = PixelImage{};
  if (state_->uploaded != nullptr) {
    job.dropped = true;  // the renderer copy lives on; Pixels decodes again
  } else {
    job.started = false;
    job.finished = false;
  }
}

bool Texture::IsDecoded() const {
  std::lock_guard<std::mutex> lock(state_->job->mutex);
  return state_->job->finished;
}

bool Texture::IsUploaded() const { return state_->uploaded != nullptr; }

bool Texture::IsDecoding() const {
  std::lock_guard<std::mutex> lock(state_->job->mutex);
  return state_->job->started && !state_->job->finished && !state_->job->discardWhenDone;
}

}  // namespace engine
