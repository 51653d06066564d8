#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/render/Texture.h"
#include "FakeRenderer.h"

namespace engine {
namespace {

using testing::FakeRenderer;

PixelImage Pixels(int width, int height) {
  return PixelImage{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 7)};
}

TEST(TextureTest, StartDecodeRunsTheDecoderOnceOnAnotherThread) {
  std::atomic<int> calls{0};
  std::atomic<bool> onCaller{false};
  const std::thread::id caller = std::this_thread::get_id();
  Texture texture(8, 4, [&] {
    ++calls;
    onCaller = std::this_thread::get_id() == caller;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return Pixels(8, 4);
  });
  EXPECT_EQ(texture.Width(), 8);
  texture.StartDecode();
  texture.StartDecode();
  const PixelImage& pixels = texture.Pixels();  // waits for the worker
  EXPECT_EQ(pixels.width, 8);
  EXPECT_TRUE(texture.IsDecoded());
  EXPECT_EQ(calls.load(), 1);
  EXPECT_FALSE(onCaller.load());
}

TEST(TextureTest, AcquireUploadsOncePerRendererAndDropsDecodablePixels) {
  std::atomic<int> calls{0};
  Texture texture(2, 2, [&] {
    ++calls;
    return Pixels(2, 2);
  });
  FakeRenderer renderer;
  const BackendTexture* first = texture.Acquire(renderer);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(texture.Acquire(renderer), first);
  EXPECT_EQ(renderer.created, 1);
  // The uploaded page's pixels were let go; asking again decodes them again.
  EXPECT_EQ(texture.Pixels().width, 2);
  EXPECT_EQ(calls.load(), 2);
  // Another renderer (after a restart of the window) gets its own upload.
  FakeRenderer other;
  EXPECT_NE(texture.Acquire(other), nullptr);
  EXPECT_EQ(other.created, 1);
  texture.ReleaseBackendTexture();
  EXPECT_NE(texture.Acquire(other), nullptr);
  EXPECT_EQ(other.created, 2);
}

TEST(TextureTest, FailedDecodeOrUploadGivesNullOnceWithoutRetrying) {
  std::atomic<int> calls{0};
  Texture broken(4, 4, [&] {
    ++calls;
    return PixelImage{};
  });
  FakeRenderer renderer;
  EXPECT_EQ(broken.Acquire(renderer), nullptr);
  EXPECT_EQ(broken.Acquire(renderer), nullptr);
  EXPECT_EQ(calls.load(), 1);
  EXPECT_EQ(renderer.created, 0);

  Texture throwing(4, 4, []() -> PixelImage { throw std::runtime_error("bad page"); });
  EXPECT_TRUE(throwing.Pixels().Empty());

  FakeRenderer refusing;
  refusing.refuse = true;
  Texture ready(Pixels(4, 4));
  EXPECT_EQ(ready.Acquire(refusing), nullptr);
  EXPECT_FALSE(ready.Pixels().Empty());  // ready pixels are never dropped
}

TEST(TextureTest, DroppingATextureWhileItDecodesIsSafe) {
  std::atomic<bool> finished{false};
  {
    Texture texture(1, 1, [&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
      finished = true;
      return Pixels(1, 1);
    });
    texture.StartDecode();
  }
  for (int i = 0; i < 200 && !finished; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_TRUE(finished.load());
}

}  // namespace
}  // namespace engine
