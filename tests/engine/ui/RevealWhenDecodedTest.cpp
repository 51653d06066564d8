/*
 * Checks that a picture stays undrawn, without holding up frames, while its art is still decoding,
 * and that it appears once the decode is done. GatedPage supplies a sprite whose decode blocks on
 * a promise the test holds, so the test picks the moment it finishes. The order matters: run
 * frames with the gate shut and expect no texture draws, open the gate, then poll with short
 * sleeps and single frames, since the decode ends on another thread.
 */
#include <chrono>
#include <future>
#include <thread>

#include "UiFixture.h"
#include "engine/ui/RevealWhenDecoded.h"

namespace enginetest {
namespace {

using engine::RecordedDraw;

// A page whose decode, on whichever thread runs it, waits until the test lets it finish.
struct GatedPage {
  std::promise<void> gate;
  std::shared_future<void> opened = gate.get_future().share();
  // Written inside the decode and read by the test after the reveal, when the decode has run.
  std::thread::id decodedOn;

  std::shared_ptr<engine::Sprite> Sprite() {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->frame = {0, 0, 8, 8};
    // 8 pixels at 0.5 pixels per unit make 16 units a side; trimSize equals size, so nothing is
    // trimmed.
    sprite->size = sprite->trimSize = {16, 16};
    sprite->pixelsPerUnit = 0.5f;
    // The decode captures this, so the GatedPage has to outlive it.
    sprite->texture = std::make_shared<engine::Texture>(8, 8, [this] {
      decodedOn = std::this_thread::get_id();
      // Bounded, so a decode wrongly run by the frame itself fails the test instead of hanging.
      opened.wait_for(std::chrono::seconds(5));
      engine::PixelImage image{8, 8, {}};
      image.rgba.assign(8 * 8 * 4, 200);
      return image;
    });
    return sprite;
  }
};

class RevealWhenDecodedTest : public UiTest {
 protected:
  // The pointers refer into the renderer's recorded frame, so callers fetch a new list after
  // running a frame.
  std::vector<const RecordedDraw*> TextureDraws() const {
    std::vector<const RecordedDraw*> draws;
    for (const RecordedDraw& draw : backend.renderer.LastFrame())
      if (draw.kind == RecordedDraw::Kind::Texture && draw.texture != nullptr) draws.push_back(&draw);
    return draws;
  }
};

TEST_F(RevealWhenDecodedTest, FramesGoOnWithoutThePictureUntilItsPageHasDecodedThenItFadesIn) {
  GatedPage page;
  // The picture has no image of its own; the sprite sits on a child, so the reveal has to cover
  // descendants.
  engine::GameObject* picture = Box("Picture", nullptr, {200, 200}, {}, false);
  engine::GameObject* layer = Box("Layer", picture, {200, 200});
  Get<engine::Image>(layer).SetSprite(page.Sprite());
  auto* reveal = picture->AddComponent<engine::RevealWhenDecoded>();

  const auto start = std::chrono::steady_clock::now();
  Frames(10);
  // A frame that ran the decode itself would block for up to 5 seconds, so a limit of 2 tells the
  // two apart.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << "a frame waited for the page";
  EXPECT_FALSE(reveal->IsRevealed());
  EXPECT_TRUE(TextureDraws().empty());

  page.gate.set_value();
  for (int i = 0; i < 200 && !reveal->IsRevealed(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Frames(1);
  }
  ASSERT_TRUE(reveal->IsRevealed());
  EXPECT_NE(page.decodedOn, std::this_thread::get_id()) << "the page decoded on the main thread";

  // The fade rises frame by frame to full opacity, then stays there.
  float last = -1;
  // 30 frames of 1/60 second give the fade half a second to finish; last starts at -1 so that a
  // first opacity of 0 passes.
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    std::vector<const RecordedDraw*> draws = TextureDraws();
    ASSERT_EQ(draws.size(), 1u) << "frame " << i;
    EXPECT_GE(draws[0]->tint.a, last);
    last = draws[0]->tint.a;
  }
  EXPECT_FLOAT_EQ(last, 1.0f);
}

TEST_F(RevealWhenDecodedTest, NewArtHidesThePictureAgainUntilItHasDecoded) {
  engine::GameObject* picture = Box("Picture", nullptr, {100, 100});
  Get<engine::Image>(picture).SetSprite(MakeSprite({4, 4}));
  auto* reveal = picture->AddComponent<engine::RevealWhenDecoded>();
  Frames(1);
  ASSERT_TRUE(reveal->IsRevealed());
  GatedPage page;
  Get<engine::Image>(picture).SetSprite(page.Sprite());
  // Called before the next frame, so no frame runs with the new art while the picture still counts
  // as revealed.
  reveal->HideUntilDecoded();
  Frames(5);
  EXPECT_FALSE(reveal->IsRevealed());
  EXPECT_TRUE(TextureDraws().empty()) << "the new art is not drawn (nor waited for) before it decoded";
  page.gate.set_value();
  for (int i = 0; i < 200 && !reveal->IsRevealed(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Frames(1);
  }
  EXPECT_TRUE(reveal->IsRevealed());
}

TEST_F(RevealWhenDecodedTest, APictureWhoseArtIsReadyOrMissingIsShownAtOnce) {
  engine::GameObject* ready = Box("Ready", nullptr, {100, 100});
  Get<engine::Image>(ready).SetSprite(MakeSprite({4, 4}));
  engine::GameObject* plain = Box("Plain", nullptr, {100, 100});  // no sprite at all
  auto* readyReveal = ready->AddComponent<engine::RevealWhenDecoded>();
  auto* plainReveal = plain->AddComponent<engine::RevealWhenDecoded>();
  Frames(1);
  EXPECT_TRUE(readyReveal->IsRevealed());
  EXPECT_TRUE(plainReveal->IsRevealed());
}

}  // namespace
}  // namespace enginetest
