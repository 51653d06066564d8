/*
 * Checks that StartDecodingShown sends the textures of a screen's active images, both Image and
 * RawImage, to other threads and leaves those under an inactive object alone. Each texture's
 * decode stores its thread's id in an atomic that the test polls.
 */
#include <atomic>
#include <chrono>
#include <thread>

#include "UiFixture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/StartDecodingShown.h"

namespace enginetest {
namespace {

class StartDecodingShownTest : public UiTest {
 protected:
  // A texture that records the thread it decoded on.
  std::shared_ptr<engine::Texture> Recording(std::atomic<std::thread::id>* decodedOn) {
    // The decode writes through this pointer from another thread, so the atomic has to outlive it.
    return std::make_shared<engine::Texture>(4, 4, [decodedOn] {
      decodedOn->store(std::this_thread::get_id());
      engine::PixelImage image{4, 4, {}};
      image.rgba.assign(4 * 4 * 4, 255);
      return image;
    });
  }
  static std::shared_ptr<engine::Sprite> On(std::shared_ptr<engine::Texture> texture) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->texture = std::move(texture);
    sprite->frame = {0, 0, 4, 4};
    sprite->size = sprite->trimSize = {8, 8};
    sprite->pixelsPerUnit = 0.5f;
    return sprite;
  }
};

TEST_F(StartDecodingShownTest, WhatAScreenShowsDecodesOnWorkersAndWhatItHidesWaits) {
  // A default thread id means "not decoded yet".
  std::atomic<std::thread::id> imageOn{}, rawOn{}, hiddenOn{};
  engine::GameObject* screen = Box("Screen", nullptr, {100, 100}, {}, false);
  Get<engine::Image>(Box("Shown", screen, {10, 10})).SetSprite(On(Recording(&imageOn)));
  engine::GameObject* raw = Box("Background", screen, {10, 10}, {}, false);
  raw->AddComponent<engine::RawImage>()->SetTexture(Recording(&rawOn));
  engine::GameObject* popup = Box("Popup", screen, {10, 10}, {}, false);
  Get<engine::Image>(Box("Inside", popup, {10, 10})).SetSprite(On(Recording(&hiddenOn)));
  popup->SetActive(false);

  // No frame runs in this test, so a decode seen below was not started by drawing.
  engine::StartDecodingShown(*screen);
  // Waits up to about a second for both shown textures, then checks the hidden one.
  for (int i = 0; i < 500 && (imageOn.load() == std::thread::id{} || rawOn.load() == std::thread::id{}); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  EXPECT_NE(imageOn.load(), std::thread::id{});
  EXPECT_NE(imageOn.load(), std::this_thread::get_id());
  EXPECT_NE(rawOn.load(), std::thread::id{});
  EXPECT_NE(rawOn.load(), std::this_thread::get_id());
  EXPECT_EQ(hiddenOn.load(), std::thread::id{}) << "a hidden popup's art is not decoded before it opens";
}

}  // namespace
}  // namespace enginetest
