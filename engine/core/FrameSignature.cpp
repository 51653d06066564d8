/*
 * Folds a frame's draw calls into a 64-bit FNV-1a hash while passing them on unchanged. BeginFrame
 * restarts the hash, so it must come before the draws it is to cover. The drawing calls then mix
 * their arguments in and forward them.
 */
#include "engine/core/FrameSignature.h"

namespace engine {
namespace {
constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;
}  // namespace

void FrameSignature::Mix(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  // Each step builds on the hash so far, so the same draws in another order give another value.
  for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * kFnvPrime;
}

void FrameSignature::BeginFrame(Color clear) {
  hash_ = kFnvOffset;
  MixValue(clear);
  MixValue(target_.OutputSize());
  target_.BeginFrame(clear);
}

void FrameSignature::DrawTexture(const BackendTexture& texture, const RectInt& source,
                                 const std::array<Vector2, 4>& corners, Color tint) {
  // A pointer variable makes MixValue hash the address rather than the texture object's bytes.
  const BackendTexture* address = &texture;
  MixValue(address);
  MixValue(source);
  MixValue(corners);
  MixValue(tint);
  target_.DrawTexture(texture, source, corners, tint);
}

void FrameSignature::DrawGeometry(const BackendTexture* texture, std::span<const DrawVertex> vertices,
                                  std::span<const int> indices) {
  MixValue(texture);
  Mix(vertices.data(), vertices.size_bytes());
  Mix(indices.data(), indices.size_bytes());
  target_.DrawGeometry(texture, vertices, indices);
}

void FrameSignature::SetClipRect(const std::optional<RectInt>& clip) {
  const bool limited = clip.has_value();
  // The flag is mixed even without a clip, so that lifting a clip changes the hash too.
  MixValue(limited);
  if (limited) MixValue(*clip);
  target_.SetClipRect(clip);
}

}  // namespace engine
