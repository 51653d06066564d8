/*
 * Checks that the warmer spreads uploads over frames, passes over pages still decoding and does
 * not keep dead pages alive. Queue collects the pages of an atlas, and each Draw call stands for
 * one frame. NullRenderBackend counts the textures created, which shows what a call did.
 */
#include "engine/render/TextureWarmer.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "engine/backend/null/NullBackend.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"

namespace {

using engine::PixelImage;

PixelImage Pixels() { return PixelImage{2, 2, std::vector<std::uint8_t>(16, 255)}; }

std::shared_ptr<engine::Sprite> SpriteOn(std::shared_ptr<engine::Texture> texture, const char* name) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  sprite->texture = std::move(texture);
  return sprite;
}

TEST(TextureWarmerTest, UploadsOneDecodedPageAFrameAndNeverWaitsForADecode) {
  // The promise holds the slow decode open until the test lets go, so the outcome does not depend
  // on timing.
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  auto ready = std::make_shared<engine::Texture>(Pixels());
  auto slow = std::make_shared<engine::Texture>(2, 2, [released] {
    released.wait();
    return Pixels();
  });
  // This page is on the first sprite of the atlas, and its decode cannot end yet. A warmer that
  // waited for it would hang in the first Draw.
  slow->StartDecode();
  auto second = std::make_shared<engine::Texture>(Pixels());
  // Two sprites on one page queue it once.
  engine::SpriteAtlas atlas("Test", {SpriteOn(slow, "a"), SpriteOn(ready, "b"), SpriteOn(ready, "c"), SpriteOn(second, "d")});
  engine::TextureWarmer warmer;
  warmer.Queue(atlas);
  ASSERT_EQ(warmer.PendingCount(), 3u);

  engine::NullRenderBackend renderer;
  warmer.Draw(renderer);
  EXPECT_EQ(renderer.TexturesCreated(), 1) << "one page a frame, and not the one still decoding";
  warmer.Draw(renderer);
  EXPECT_EQ(renderer.TexturesCreated(), 2);
  warmer.Draw(renderer);
  EXPECT_EQ(renderer.TexturesCreated(), 2) << "the decoding page is left for later";
  EXPECT_EQ(warmer.PendingCount(), 1u);

  // The decode ends on another thread, so the loop below waits for the result; a Draw made too
  // early would skip the page again.
  release.set_value();
  while (!slow->IsDecoded()) std::this_thread::yield();
  warmer.Draw(renderer);
  EXPECT_EQ(renderer.TexturesCreated(), 3);
  EXPECT_EQ(warmer.PendingCount(), 0u);
}

TEST(TextureWarmerTest, ForgetsPagesNobodyHoldsAnyMore) {
  engine::TextureWarmer warmer;
  {
    auto texture = std::make_shared<engine::Texture>(Pixels());
    engine::SpriteAtlas atlas("Gone", {SpriteOn(texture, "a")});
    // The texture and atlas die with this block. The queue must not own them, or the page would
    // still be uploaded below.
    warmer.Queue(atlas);
  }
  engine::NullRenderBackend renderer;
  warmer.Draw(renderer);
  EXPECT_EQ(renderer.TexturesCreated(), 0);
  EXPECT_EQ(warmer.PendingCount(), 0u);
}

}  // namespace
