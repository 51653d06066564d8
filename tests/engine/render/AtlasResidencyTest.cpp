// Which atlas pages stay resident: those the active scene needs, until the scene changes.

#include "engine/render/AtlasResidency.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/null/NullBackend.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureWarmer.h"

namespace engine {
namespace {

// An atlas of one decodable page, counting its decodes.
struct CountedAtlas {
  std::shared_ptr<std::atomic<int>> decodes = std::make_shared<std::atomic<int>>(0);
  std::shared_ptr<Texture> page;
  std::shared_ptr<SpriteAtlas> atlas;

  explicit CountedAtlas(const std::string& name) {
    page = std::make_shared<Texture>(2, 2, [decodes = decodes] {
      ++*decodes;
      return PixelImage{2, 2, std::vector<std::uint8_t>(16, 255)};
    });
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name + "_sprite";
    sprite->texture = page;
    sprite->frame = {0, 0, 2, 2};
    atlas = std::make_shared<SpriteAtlas>(name, std::vector<std::shared_ptr<Sprite>>{sprite});
  }
  bool Resident() const { return page->IsDecoded() || page->IsDecoding() || page->IsUploaded(); }
};

class AtlasResidencyTest : public ::testing::Test {
 protected:
  AtlasResidencyTest() : runtime(backend.Backends()) {
    runtime.SetFixedTimeStep(1.0 / 60.0);
    runtime.GetSystem<TextureWarmer>();
    for (const char* name : {"Dressing", "Elsewhere", "Both"}) SceneManager::RegisterScene(name, [this, name] { OnBuild(name); });
  }
  void OnBuild(const std::string& scene) {
    if (scene != "Elsewhere") Residency().Need(her.atlas);
    if (scene == "Both") Residency().Need(him.atlas);
  }
  AtlasResidency& Residency() { return runtime.GetSystem<AtlasResidency>(); }
  // Load: the frame that switches, and the new scene's first frame.
  void Load(const std::string& scene) {
    SceneManager::LoadSceneAsync(scene);
    runtime.RunFrame();
    runtime.RunFrame();
  }
  // Frames until the warmer has uploaded whatever is decoding (the workers take their time).
  void Settle() {
    for (int i = 0; i < 2000 && runtime.GetSystem<TextureWarmer>().PendingCount() > 0; ++i) {
      runtime.RunFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  NullBackend backend;
  Runtime runtime;
  CountedAtlas her{"Her"};
  CountedAtlas him{"Him"};
};

TEST_F(AtlasResidencyTest, ANeededAtlasIsDecodedAheadAndUploadedByTheWarmer) {
  Load("Dressing");
  EXPECT_TRUE(Residency().IsNeeded(her.atlas));
  Settle();
  EXPECT_TRUE(her.page->IsUploaded()) << "warmed before any draw";
  EXPECT_FALSE(him.Resident()) << "never asked for";
  EXPECT_EQ(her.decodes->load(), 1);
}

TEST_F(AtlasResidencyTest, PagesGoWhenTheSceneChangesNotBeforeAndOnlyIfTheNewSceneDoesNotNeedThem) {
  Load("Both");
  Settle();
  ASSERT_TRUE(her.page->IsUploaded() && him.page->IsUploaded());

  // The request alone changes nothing: the old scene still draws until the switch, and
  // the old pages go only after the new scene's first frame.
  SceneManager::LoadSceneAsync("Dressing");
  EXPECT_TRUE(him.page->IsUploaded());
  runtime.RunFrame();
  EXPECT_TRUE(him.page->IsUploaded()) << "switched, the new scene not drawn yet";
  runtime.RunFrame();
  EXPECT_FALSE(him.Resident()) << "the new scene does not draw him";
  EXPECT_TRUE(her.page->IsUploaded()) << "needed by both scenes: kept, not decoded again";
  EXPECT_EQ(her.decodes->load(), 1);

  Load("Elsewhere");
  EXPECT_FALSE(her.Resident());
  EXPECT_FALSE(Residency().IsNeeded(her.atlas));

  // Back again: decoded once more, on workers, and warmed.
  Load("Both");
  Settle();
  EXPECT_TRUE(her.page->IsUploaded() && him.page->IsUploaded());
  EXPECT_EQ(her.decodes->load(), 2);
  EXPECT_EQ(him.decodes->load(), 2);
}

TEST_F(AtlasResidencyTest, LeavingPagesGoOneAFrameAndTheLoopRunsUntilTheyAreGone) {
  Load("Both");
  Settle();
  Load("Elsewhere");
  EXPECT_EQ(her.Resident() + him.Resident(), 1) << "one page at the end of the new scene's first frame";
  EXPECT_TRUE(Residency().NeedsFrame());
  runtime.RunFrame();
  EXPECT_FALSE(her.Resident() || him.Resident());
  EXPECT_FALSE(Residency().NeedsFrame());
}

TEST_F(AtlasResidencyTest, ReleaseUnloadsNowAndAPageDrawnAfterAllIsNeverBlank) {
  Load("Both");
  Settle();
  Residency().Release(him.atlas);
  EXPECT_FALSE(him.Resident());
  EXPECT_FALSE(Residency().IsNeeded(him.atlas));
  EXPECT_TRUE(her.page->IsUploaded());

  // Something still draws from the released page: it decodes again on the spot.
  EXPECT_NE(him.page->Acquire(backend.renderer), nullptr);
  EXPECT_EQ(him.decodes->load(), 2);

  // Releasing what the active scene never needed changes nothing.
  Load("Elsewhere");
  ASSERT_FALSE(her.Resident());
  ASSERT_NE(her.page->Acquire(backend.renderer), nullptr);
  Residency().Release(her.atlas);
  EXPECT_TRUE(her.page->IsUploaded());
}

}  // namespace
}  // namespace engine
