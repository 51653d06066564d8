#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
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

// What each texture holds, as a test reads it.
struct Held {
  bool decoded;
  bool uploaded;
  bool operator==(const Held&) const = default;
};
Held HeldBy(const Texture& texture) { return {texture.IsDecoded(), texture.IsUploaded()}; }

TEST(TextureTest, UnloadLetsGoOfPixelsAndUploadAndTheNextUseDecodesAgain) {
  std::atomic<int> calls{0};
  Texture page(2, 2, [&] {
    ++calls;
    return Pixels(2, 2);
  });
  FakeRenderer renderer;
  const std::int64_t before = Texture::ResidentBytes().uploaded;
  ASSERT_NE(page.Acquire(renderer), nullptr);
  EXPECT_EQ(Texture::ResidentBytes().uploaded - before, 16);
  page.Unload();
  EXPECT_EQ(HeldBy(page), (Held{false, false}));
  EXPECT_EQ(Texture::ResidentBytes().uploaded, before);
  EXPECT_FALSE(page.IsDecoding());

  // Asked for again on a worker, then drawn: never blank, decoded once more.
  page.StartDecode();
  EXPECT_NE(page.Acquire(renderer), nullptr);
  EXPECT_EQ(calls.load(), 2);
  EXPECT_EQ(renderer.created, 2);
  // Drawn without a prefetch: decoded on the spot.
  page.Unload();
  EXPECT_NE(page.Acquire(renderer), nullptr);
  EXPECT_EQ(calls.load(), 3);

  // A texture of ready pixels has nothing to decode them again from: it keeps both.
  Texture ready(Pixels(2, 2));
  ASSERT_NE(ready.Acquire(renderer), nullptr);
  ready.Unload();
  ready.ReleasePixels();
  EXPECT_EQ(HeldBy(ready), (Held{true, true}));
  EXPECT_FALSE(ready.Pixels().Empty());
}

TEST(TextureTest, UnloadWhileDecodingLetsTheResultGoUnlessAskedForAgain) {
  for (const bool askedAgain : {false, true}) {
    SCOPED_TRACE(askedAgain ? "asked for again" : "not asked for again");
    std::promise<void> entered;
    std::promise<void> go;
    std::shared_future<void> going = go.get_future().share();
    std::atomic<int> returned{0};
    Texture page(2, 2, [&entered, going, &returned] {
      entered.set_value();
      going.wait();
      ++returned;
      return Pixels(2, 2);
    });
    const std::int64_t before = Texture::ResidentBytes().decoded;
    page.StartDecode();
    entered.get_future().wait();  // the worker is inside the decode
    page.Unload();
    EXPECT_FALSE(page.IsDecoding()) << "no longer wanted";
    if (askedAgain) page.StartDecode();
    go.set_value();
    if (askedAgain) {
      EXPECT_EQ(page.Pixels().width, 2);
      EXPECT_EQ(returned.load(), 1) << "the running decode is kept, not started twice";
      EXPECT_EQ(Texture::ResidentBytes().decoded - before, 16);
    } else {
      while (returned.load() == 0) std::this_thread::yield();
      std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the worker stores or drops the result
      EXPECT_FALSE(page.IsDecoded());
      EXPECT_EQ(Texture::ResidentBytes().decoded, before) << "the pixels it made were let go";
    }
  }
}

TEST(TextureTest, ReleasePixelsKeepsTheUploadAndGoesBackToUndecodedWithout) {
  std::atomic<int> calls{0};
  Texture page(2, 2, [&] {
    ++calls;
    return Pixels(2, 2);
  });
  // Read for a picture, never uploaded: back to nothing held.
  EXPECT_EQ(page.Pixels().width, 2);
  page.ReleasePixels();
  EXPECT_EQ(HeldBy(page), (Held{false, false}));
  // Uploaded, then read again (the upload let its pixels go): the upload stays.
  FakeRenderer renderer;
  ASSERT_NE(page.Acquire(renderer), nullptr);
  EXPECT_EQ(page.Pixels().width, 2);
  const std::int64_t withPixels = Texture::ResidentBytes().decoded;
  page.ReleasePixels();
  EXPECT_EQ(Texture::ResidentBytes().decoded, withPixels - 16);
  EXPECT_TRUE(page.IsUploaded());
  EXPECT_EQ(page.Acquire(renderer), page.Acquire(renderer));
  EXPECT_EQ(renderer.created, 1);
  EXPECT_EQ(calls.load(), 3);
}

}  // namespace
}  // namespace engine
