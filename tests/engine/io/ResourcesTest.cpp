/*
 * Builds small throwaway asset trees and checks how resource names turn into atlases, textures and
 * audio clips. The tests write files for a density folder (1x or 0.5x) or for Sounds, set an
 * output size or a backend, then load by a name without density or extension. Assets root, output
 * size, cache and audio backend are shared static state, so the fixture sets them up before a test
 * and puts them back after it. Bad names, absent files and broken content are expected to come
 * back as null, not as exceptions.
 */
#include "engine/io/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../audio/FakeAudio.h"  // NOLINT: shared fake
#include "../render/TestImages.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/core/Runtime.h"
#include "engine/io/DataPaths.h"

namespace engine {
namespace {

using testing::SolidImage;
using testing::TempFolder;
using testing::WriteFile;
using testing::WritePng;

// One sprite `w` x `w / 2` pixels (at least 1 high), so both densities can describe the same layout.
std::string Index(const std::string& name, float scale, int w) {
  // Width 8 gives height 4 and width 4 gives height 2. AddAtlas makes its page image 4 pixels
  // high, so a sprite wider than 9 would no longer fit on its page. The page name must match the
  // PNG that AddAtlas writes beside the index.
  return R"({"format":"frillora-atlas","version":1,"name":")" + name + R"(","scale":)" + std::to_string(scale) +
         R"(,"pages":[")" + name + R"(_0.png"],"sprites":[{"name":"s","page":0,"x":0,"y":0,"w":)" + std::to_string(w) +
         R"(,"h":)" + std::to_string(std::max(w / 2, 1)) + R"(,"sourceW":)" + std::to_string(w) +
         R"(,"sourceH":)" + std::to_string(std::max(w / 2, 1)) + R"(,"offsetX":0,"offsetY":0}]})";
}

// Points the static asset settings at a private folder. The folder is a member, so it still exists
// while TearDown runs and goes after the old root is back.
class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The old root has to be read before it is replaced, or TearDown would have nothing to
    // restore.
    previousRoot_ = DataPaths::AssetsRoot();
    DataPaths::SetAssetsRoot(folder_.Path());
    // Several tests use the name UIAtlas with different content; a cache left filled would hand
    // one test the atlas of another.
    Resources::UnloadAll();
    Resources::SetOutputSize({1080, 1920});
  }
  void TearDown() override {
    Resources::UnloadAll();
    Resources::SetOutputSize({1080, 1920});
    // The fake backends are locals of the test bodies and are gone by now, so the next test must
    // not start with their address.
    AudioSystem::SetBackend(nullptr);
    DataPaths::SetAssetsRoot(previousRoot_);
  }
  // Writes an atlas of one sprite `w` pixels wide at Resources/<density>/<path>.
  void AddAtlas(const std::string& density, const std::string& path, float scale, int w) {
    // For density 1x and path Dressup/FemaleDressupAtlas the index is
    // 1x/Dressup/FemaleDressupAtlas.atlas.json. Cutting at the first dot leaves
    // FemaleDressupAtlas, where stem() would leave the .atlas part on, and the page becomes
    // FemaleDressupAtlas_0.png in the same folder.
    const std::filesystem::path index = Root() / density / (path + ".atlas.json");
    const std::string name = index.filename().string().substr(0, index.filename().string().find('.'));
    WriteFile(index, Index(name, scale, w));
    WritePng(index.parent_path() / (name + "_0.png"), SolidImage(w, 4, 1, 2, 3));
  }
  std::filesystem::path Root() const { return folder_.Path() / "Resources"; }

  TempFolder folder_;
  std::filesystem::path previousRoot_;
};

TEST_F(ResourcesTest, PathsThatCouldLeaveTheResourcesFolderAreRefused) {
  struct Case {
    const char* path;
    bool safe;
  };
  // Refused are empty names, absolute names, backslashes, empty parts (a doubled or trailing
  // slash) and parts that are a single or double dot, wherever they stand. Room/.. is refused
  // although it would stay inside the folder.
  const Case cases[] = {
      {"UIAtlas", true},          {"Dressup/FemaleDressupAtlas", true}, {"Room/Backgrounds/bg_01", true},
      {"", false},                {"/etc/passwd", false},               {"../secret", false},
      {"Room/../../x", false},    {"Room/..", false},                   {"./UIAtlas", false},
      {"Room//bg", false},        {"Room/", false},                     {"Room\\bg", false},
      {"..", false},              {"a/./b", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Resources::IsSafeResourcePath(c.path), c.safe) << c.path;
  // The length is passed because a plain literal would end at the NUL and test just "UI". The 8
  // counts two letters, the NUL and five letters.
  std::string withNul("UI\0Atlas", 8);
  EXPECT_FALSE(Resources::IsSafeResourcePath(withNul));
  // A refused path never reaches the file system, even when the file would exist.
  WriteFile(folder_.Path() / "outside.atlas.json", Index("outside", 1, 4));
  // Taken from the Resources folder, both names lead to the file just written, so null here comes
  // from the name and not from a missing file.
  EXPECT_EQ(Resources::LoadAtlas("../outside"), nullptr);
  EXPECT_EQ(Resources::LoadAtlas("1x/../../outside"), nullptr);
}

// An install with the small set alone (the browser build) never prefers the large one,
// however large the screen; told again that it has both, it follows the output again.
TEST_F(ResourcesTest, ALargestScaleOfHalfKeepsLargeScreensOnTheSmallSet) {
  AddAtlas("0.5x", "UIAtlas", 0.5f, 4);
  Resources::SetLargestScale(0.5f);
  for (const Vector2Int output : {Vector2Int{1080, 1920}, Vector2Int{3240, 7200}, Vector2Int{540, 960}}) {
    Resources::SetOutputSize(output);
    EXPECT_FLOAT_EQ(Resources::PreferredScale(), 0.5f) << output.x << " x " << output.y;
  }
  std::shared_ptr<SpriteAtlas> atlas = Resources::LoadAtlas("UIAtlas");
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->GetSprite("s")->frame.width, 4);
  // The limit is static too, so the test puts 1.0 back itself; the same 1080 x 1920 output that
  // gave 0.5 above then prefers 1.0.
  Resources::SetLargestScale(1.0f);
  Resources::SetOutputSize({1080, 1920});
  EXPECT_FLOAT_EQ(Resources::PreferredScale(), 1.0f);
}

TEST_F(ResourcesTest, TheDensityOfTheOutputIsPreferredAndTheOtherIsTheFallback) {
  AddAtlas("1x", "UIAtlas", 1.0f, 8);
  // Size in canvas units is pixels divided by scale: 8 x 4 at 1.0 and 4 x 2 at 0.5 both come to 8
  // x 4, which is why the two sizes are compared as equal below.
  AddAtlas("0.5x", "UIAtlas", 0.5f, 4);
  AddAtlas("1x", "Only1x", 1.0f, 8);

  Resources::SetOutputSize({1080, 1920});
  EXPECT_FLOAT_EQ(Resources::PreferredScale(), 1.0f);
  std::shared_ptr<SpriteAtlas> full = Resources::LoadAtlas("UIAtlas");
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(full->GetSprite("s")->frame.width, 8);

  Resources::SetOutputSize({540, 960});
  EXPECT_FLOAT_EQ(Resources::PreferredScale(), 0.5f);
  // The same name is asked for again after the output changed. A cache keyed by name alone would
  // return the 8 pixel atlas here.
  std::shared_ptr<SpriteAtlas> half = Resources::LoadAtlas("UIAtlas");
  ASSERT_NE(half, nullptr);
  EXPECT_EQ(half->GetSprite("s")->frame.width, 4);
  // Both describe the same layout in canvas units.
  EXPECT_EQ(half->GetSprite("s")->size, full->GetSprite("s")->size);

  // The output still prefers 0.5x, where this atlas does not exist, so the 1x file is used and
  // keeps its own 1 pixel per unit.
  std::shared_ptr<SpriteAtlas> fallback = Resources::LoadAtlas("Only1x");
  ASSERT_NE(fallback, nullptr);
  EXPECT_FLOAT_EQ(fallback->GetSprite("s")->pixelsPerUnit, 1.0f);

  // A wide window letter-boxes the canvas by its height: 1920 x 1080 draws it at 0.5625.
  Resources::SetOutputSize({1920, 1080});
  EXPECT_FLOAT_EQ(Resources::PreferredScale(), 0.5f);
  // 900 x 1600 draws the canvas at about 0.83. With 0.5625 still on the small set, the switch lies
  // somewhere between these two values.
  Resources::SetOutputSize({900, 1600});
  EXPECT_FLOAT_EQ(Resources::PreferredScale(), 1.0f);
}

TEST_F(ResourcesTest, LoadsAreCachedAndMissingOrBrokenFilesGiveNull) {
  AddAtlas("1x", "Dressup/FemaleDressupAtlas", 1.0f, 8);
  std::shared_ptr<SpriteAtlas> first = Resources::LoadAtlas("Dressup/FemaleDressupAtlas");
  ASSERT_NE(first, nullptr);
  // Comparing shared pointers compares addresses, so this asks for the same object and not for an
  // equal one.
  EXPECT_EQ(Resources::LoadAtlas("Dressup/FemaleDressupAtlas"), first);
  EXPECT_EQ(Resources::LoadAtlas("Dressup/NoSuchAtlas"), nullptr);
  WriteFile(Root() / "1x" / "Broken.atlas.json", "{not json");
  EXPECT_EQ(Resources::LoadAtlas("Broken"), nullptr);

  Resources::PrefetchAtlas("Dressup/FemaleDressupAtlas");
  EXPECT_EQ(first->GetSprite("s")->texture->Pixels().width, 8);

  // The picture exists in 0.5x alone while the output prefers 1x, so this also covers the fallback
  // from large to small. Unequal sides, 3 and 5, would show width and height swapped.
  WritePng(Root() / "0.5x" / "Room" / "Backgrounds" / "bg_01.png", SolidImage(3, 5, 9, 9, 9));
  std::shared_ptr<Texture> background = Resources::LoadTexture("Room/Backgrounds/bg_01");
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->Width(), 3);
  EXPECT_EQ(background->Height(), 5);
  EXPECT_EQ(Resources::LoadTexture("Room/Backgrounds/bg_01"), background);
  EXPECT_EQ(Resources::LoadTexture("Room/Backgrounds/bg_99"), nullptr);
  // The file is found under the right name but its content is no PNG, so null must come from
  // decoding.
  WriteFile(Root() / "1x" / "NotPng.png", "GIF89a");
  EXPECT_EQ(Resources::LoadTexture("NotPng"), nullptr);
}

TEST_F(ResourcesTest, EachRuntimeCachesItsOwnArtAndLetsGoOfItsRendererCopiesWhenItEnds) {
  AddAtlas("1x", "UIAtlas", 1.0f, 8);
  // Declared before the runtime and the held atlas, so the renderer is destroyed after both.
  NullRenderBackend renderer;
  std::shared_ptr<SpriteAtlas> held;
  {
    Runtime runtime({nullptr, &renderer});
    held = Resources::LoadAtlas("UIAtlas");
    ASSERT_NE(held, nullptr);
    Texture& page = *held->GetSprite("s")->texture;
    ASSERT_NE(page.Acquire(renderer), nullptr);
    // A second request for the same renderer must reuse the copy, which keeps the count at 1.
    page.Acquire(renderer);
    EXPECT_EQ(renderer.TexturesCreated(), 1);
    {
      Runtime other;
      // While the inner runtime lives, loads go to its cache. Once it ends, the outer runtime's
      // cache answers again with the held atlas.
      EXPECT_NE(Resources::LoadAtlas("UIAtlas"), held) << "another runtime loads its own";
    }
    EXPECT_EQ(Resources::LoadAtlas("UIAtlas"), held);
  }
  // The game model may still hold the atlas; its page was let go with the runtime.
  held->GetSprite("s")->texture->Acquire(renderer);
  // The count rises from 1 to 2 because the copy was dropped with the runtime; a page still
  // holding its old copy would leave it at 1.
  EXPECT_EQ(renderer.TexturesCreated(), 2);
}

TEST_F(ResourcesTest, AudioClipsLoadSilentWithoutABackendAndDecodeWithOne) {
  WriteFile(Root() / "Sounds" / "Bgm.ogg", "OggS fake");
  WriteFile(Root() / "Sounds" / "Click.wav", "RIFF fake");
  EXPECT_EQ(Resources::LoadAudioClip("Sounds/Missing"), nullptr);
  EXPECT_EQ(Resources::LoadAudioClip("../Sounds/Bgm"), nullptr);

  std::shared_ptr<AudioClip> silent = Resources::LoadAudioClip("Sounds/Bgm");
  // A missing backend is no failure: the clip exists with its name, a null sound and length 0, so
  // callers need no special case. Null is kept for absent files and refused names.
  ASSERT_NE(silent, nullptr);
  EXPECT_EQ(silent->Name(), "Bgm");
  EXPECT_EQ(silent->Sound(), nullptr);
  EXPECT_EQ(silent->Length(), 0.0);

  testing::FakeAudio audio;
  AudioSystem::SetBackend(&audio);
  std::shared_ptr<AudioClip> click = Resources::LoadAudioClip("Sounds/Click");
  ASSERT_NE(click, nullptr);
  ASSERT_NE(click->Sound(), nullptr);
  EXPECT_NE(audio.loaded.back().find("Click.wav"), std::string::npos);
  EXPECT_EQ(Resources::LoadAudioClip("Sounds/Click"), click);
  // The clip loaded before there was a backend gets its sound now.
  EXPECT_NE(Resources::LoadAudioClip("Sounds/Bgm")->Sound(), nullptr);
}

// The music decodes on a worker: the frame that asks never waits for it, and the clip is
// the same as one loaded at once. A backend swapped out meanwhile is never used.
TEST_F(ResourcesTest, AClipLoadedSoonDecodesOnAWorkerWithTheBackendOfTheMoment) {
  WriteFile(Root() / "Sounds" / "Bgm.wav", "RIFF fake");
  // Even a missing file or a refused name yields a future that can be waited on, holding null.
  EXPECT_EQ(Resources::LoadAudioClipSoon("Sounds/Missing").get(), nullptr);
  EXPECT_EQ(Resources::LoadAudioClipSoon("../Sounds/Bgm").get(), nullptr);
  std::shared_ptr<AudioClip> silent = Resources::LoadAudioClipSoon("Sounds/Bgm").get();
  ASSERT_NE(silent, nullptr);
  EXPECT_EQ(silent->Sound(), nullptr) << "no backend: a silent clip at once";

  testing::FakeAudio audio;
  AudioSystem::SetBackend(&audio);
  // Bgm was loaded silent a moment ago. The clip must now carry a sound, so an earlier silent load
  // may not stick.
  std::shared_ptr<AudioClip> music = Resources::LoadAudioClipSoon("Sounds/Bgm").get();
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->Name(), "Bgm");
  EXPECT_NE(music->Sound(), nullptr);
  // Calling back() on an empty vector is undefined, so the test stops here if nothing was loaded.
  ASSERT_FALSE(audio.loaded.empty());
  EXPECT_NE(audio.loaded.back().find("Bgm.wav"), std::string::npos);

  testing::FakeAudio other;
  const std::size_t before = audio.loaded.size();
  // The current backend is still audio, so a load meant for other gives null. Nor does it fall
  // back to the current one, whose count stays the same.
  EXPECT_EQ(AudioSystem::LoadSoundWith(&other, (Root() / "Sounds" / "Bgm.wav").string()), nullptr);
  EXPECT_TRUE(other.loaded.empty()) << "a backend that is not the current one is never asked";
  EXPECT_EQ(audio.loaded.size(), before);
}

}  // namespace
}  // namespace engine
