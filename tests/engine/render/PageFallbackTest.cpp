// Art whose file cannot be decoded after all (cut short behind an intact header): an atlas
// page is drawn from the other density's sprites of the same names, a background from the
// other density's file, on the worker that decodes it; when neither density decodes, the
// page is reported when it is first drawn, never drawn blank.

#include "engine/render/PageFallback.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "FakeRenderer.h"
#include "TestImages.h"
#include "engine/core/Log.h"
#include "engine/io/DataPaths.h"
#include "engine/io/Resources.h"
#include "engine/render/AtlasLoader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureWarmer.h"
#include "engine/render/UndecodableArt.h"

namespace engine {
namespace {

using testing::FakeRenderer;
using testing::TempFolder;
using testing::WriteFile;
using testing::WritePng;

using Rgba = std::array<std::uint8_t, 4>;

constexpr Rgba kRed{200, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 200, 255};
constexpr Rgba kGreen{0, 180, 0, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kClear{0, 0, 0, 0};

Rgba At(const PixelImage& image, int x, int y) {
  const std::uint8_t* p = image.rgba.data() + (static_cast<std::size_t>(y) * image.width + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

void Fill(PixelImage& image, RectInt area, Rgba colour) {
  for (int y = area.y; y < area.y + area.height; ++y)
    for (int x = area.x; x < area.x + area.width; ++x)
      std::copy(colour.begin(), colour.end(), image.rgba.begin() + (static_cast<std::ptrdiff_t>(y) * image.width + x) * 4);
}

PixelImage Blank(int width, int height) {
  return PixelImage{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 0)};
}

// The same three sprites at both densities, packed differently, so a fallback that mixed up
// positions and names would show: "a" solid red; "b" four 2 x 2 blocks at 1x (red, blue,
// green, and white over transparent, half and half); "c" trimmed inside a wider image.
constexpr const char* kIndex1x = R"({"format":"frillora-atlas","version":1,"name":"UIAtlas","scale":1,
 "pages":["UIAtlas_0.png"],
 "sprites":[
  {"name":"a","page":0,"x":0,"y":0,"w":4,"h":4,"sourceW":4,"sourceH":4,"offsetX":0,"offsetY":0},
  {"name":"b","page":0,"x":4,"y":0,"w":4,"h":4,"sourceW":4,"sourceH":4,"offsetX":0,"offsetY":0},
  {"name":"c","page":0,"x":0,"y":4,"w":4,"h":2,"sourceW":8,"sourceH":4,"offsetX":2,"offsetY":2}]})";
constexpr const char* kIndexHalf = R"({"format":"frillora-atlas","version":1,"name":"UIAtlas","scale":0.5,
 "pages":["UIAtlas_0.png"],
 "sprites":[
  {"name":"a","page":0,"x":2,"y":0,"w":2,"h":2,"sourceW":2,"sourceH":2,"offsetX":0,"offsetY":0},
  {"name":"b","page":0,"x":0,"y":0,"w":2,"h":2,"sourceW":2,"sourceH":2,"offsetX":0,"offsetY":0},
  {"name":"c","page":0,"x":4,"y":0,"w":2,"h":1,"sourceW":4,"sourceH":2,"offsetX":1,"offsetY":1}]})";

PixelImage Page1x() {
  PixelImage page = Blank(8, 6);
  Fill(page, {0, 0, 4, 4}, kRed);
  Fill(page, {4, 0, 2, 2}, kRed);
  Fill(page, {6, 0, 2, 2}, kBlue);
  Fill(page, {4, 2, 2, 2}, kGreen);
  Fill(page, {6, 2, 1, 2}, kWhite);  // the other column of the block stays transparent
  Fill(page, {0, 4, 2, 2}, kBlue);
  Fill(page, {2, 4, 2, 2}, kGreen);
  return page;
}

PixelImage PageHalf() {
  PixelImage page = Blank(6, 2);
  Fill(page, {0, 0, 1, 1}, kRed);
  Fill(page, {1, 0, 1, 1}, kBlue);
  Fill(page, {0, 1, 1, 1}, kGreen);
  Fill(page, {1, 1, 1, 1}, Rgba{255, 255, 255, 128});
  Fill(page, {2, 0, 2, 2}, kRed);
  Fill(page, {4, 0, 1, 1}, kBlue);
  Fill(page, {5, 0, 1, 1}, kGreen);
  return page;
}

class PageFallbackTest : public ::testing::Test {
 protected:
  PageFallbackTest() {
    previousRoot_ = DataPaths::AssetsRoot();
    DataPaths::SetAssetsRoot(folder_.Path());
    Resources::UnloadAll();
    SetLogSink([](LogLevel, std::string_view) {});
    SetUndecodableArtHandler([this](const std::string& file) { reported.push_back(file); });
    WriteFile(Density("1x") / "UIAtlas.atlas.json", kIndex1x);
    WritePng(Density("1x") / "UIAtlas_0.png", Page1x());
    WriteFile(Density("0.5x") / "UIAtlas.atlas.json", kIndexHalf);
    WritePng(Density("0.5x") / "UIAtlas_0.png", PageHalf());
  }
  ~PageFallbackTest() override {
    Resources::UnloadAll();
    Resources::SetOutputSize({1080, 1920});
    DataPaths::SetAssetsRoot(previousRoot_);
    SetUndecodableArtHandler({});
    SetLogSink({});
  }
  std::filesystem::path Density(const char* name) const { return folder_.Path() / "Resources" / name; }
  // CutInHalf: the file keeps its PNG header and loses the rest of its stream.
  static void CutInHalf(const std::filesystem::path& file) {
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
  }
  // PageOf: the page of the atlas's sprite "a", decoded on a worker as a prefetch does.
  static const PixelImage& DecodedOnAWorker(const std::shared_ptr<SpriteAtlas>& atlas) {
    StartDecodingPages(*atlas);
    return atlas->GetSprite("a")->texture->Pixels();
  }

  std::vector<std::string> reported;

 private:
  TempFolder folder_;
  std::filesystem::path previousRoot_;
};

TEST_F(PageFallbackTest, AHalfDensityPageCutShortIsDrawnFromTheFullDensitySprites) {
  CutInHalf(Density("0.5x") / "UIAtlas_0.png");
  Resources::SetOutputSize({540, 960});
  std::shared_ptr<SpriteAtlas> atlas = Resources::LoadAtlas("UIAtlas");
  ASSERT_NE(atlas, nullptr) << "the header is intact, so the index loads";
  EXPECT_FLOAT_EQ(atlas->GetSprite("a")->pixelsPerUnit, 0.5f) << "the sprites keep this density's frames";
  const PixelImage& page = DecodedOnAWorker(atlas);
  ASSERT_EQ(page.width, 6);
  ASSERT_EQ(page.height, 2);
  struct Case {
    int x, y;
    Rgba expected;
  };
  const Case cases[] = {
      // "b" at (0, 0): each pixel is the average of its 2 x 2 block at 1x; white over
      // transparent stays white at half alpha, never grey.
      {0, 0, kRed}, {1, 0, kBlue}, {0, 1, kGreen}, {1, 1, {255, 255, 255, 128}},
      // "a" at (2, 0), packed elsewhere at 1x.
      {2, 0, kRed}, {3, 0, kRed}, {2, 1, kRed}, {3, 1, kRed},
      // "c" at (4, 0), trimmed: its two pixels, and the page's unused pixels stay clear.
      {4, 0, kBlue}, {5, 0, kGreen}, {4, 1, kClear}, {5, 1, kClear},
  };
  for (const Case& c : cases) EXPECT_EQ(At(page, c.x, c.y), c.expected) << c.x << "," << c.y;
  FakeRenderer renderer;
  EXPECT_NE(atlas->GetSprite("b")->texture->Acquire(renderer), nullptr);
  EXPECT_TRUE(reported.empty());
}

TEST_F(PageFallbackTest, AFullDensityPageCutShortIsDrawnFromTheHalfDensitySprites) {
  CutInHalf(Density("1x") / "UIAtlas_0.png");
  Resources::SetOutputSize({1080, 1920});
  std::shared_ptr<SpriteAtlas> atlas = Resources::LoadAtlas("UIAtlas");
  ASSERT_NE(atlas, nullptr);
  const PixelImage& page = DecodedOnAWorker(atlas);
  ASSERT_EQ(page.width, 8);
  ASSERT_EQ(page.height, 6);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(At(page, x, y), kRed) << "a at " << x << "," << y;
  // Each corner of "b" is its block's pixel at 0.5x; "c" keeps its trim.
  EXPECT_EQ(At(page, 4, 0), kRed);
  EXPECT_EQ(At(page, 7, 0), kBlue);
  EXPECT_EQ(At(page, 4, 3), kGreen);
  EXPECT_EQ(At(page, 0, 4), kBlue);
  EXPECT_EQ(At(page, 3, 5), kGreen);
}

TEST_F(PageFallbackTest, APageNeitherDensityDecodesIsReportedOnceWhenDrawnAndNeverUploadedBlank) {
  CutInHalf(Density("1x") / "UIAtlas_0.png");
  CutInHalf(Density("0.5x") / "UIAtlas_0.png");
  Resources::SetOutputSize({540, 960});
  std::shared_ptr<SpriteAtlas> atlas = Resources::LoadAtlas("UIAtlas");
  ASSERT_NE(atlas, nullptr);
  EXPECT_TRUE(DecodedOnAWorker(atlas).Empty());
  EXPECT_TRUE(reported.empty()) << "told when it is to be drawn, on the drawing thread";
  FakeRenderer renderer;
  EXPECT_EQ(atlas->GetSprite("a")->texture->Acquire(renderer), nullptr);
  EXPECT_EQ(atlas->GetSprite("b")->texture->Acquire(renderer), nullptr);
  EXPECT_EQ(renderer.created, 0);
  EXPECT_EQ(reported, std::vector<std::string>{(Density("0.5x") / "UIAtlas_0.png").string()});
}

TEST_F(PageFallbackTest, ThePrefetchedPageReachesTheRendererThroughTheWarmer) {
  CutInHalf(Density("0.5x") / "UIAtlas_0.png");
  Resources::SetOutputSize({540, 960});
  std::shared_ptr<SpriteAtlas> atlas = Resources::LoadAtlas("UIAtlas");
  ASSERT_NE(atlas, nullptr);
  TextureWarmer warmer;
  warmer.Queue(*atlas);
  StartDecodingPages(*atlas);
  FakeRenderer renderer;
  const std::shared_ptr<Texture>& page = atlas->GetSprite("a")->texture;
  // The decode runs on a worker: frames go on until it is there (a loaded machine may take a while).
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!page->IsUploaded() && std::chrono::steady_clock::now() < giveUp) {
    warmer.Draw(renderer);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(page->IsUploaded());
  EXPECT_EQ(renderer.created, 1);
  EXPECT_TRUE(reported.empty());
}

TEST_F(PageFallbackTest, ABackgroundCutShortIsTheOtherDensitysScaled) {
  PixelImage full = Blank(4, 2);
  Fill(full, {0, 0, 2, 2}, kRed);
  Fill(full, {2, 0, 2, 2}, kBlue);
  WritePng(Density("1x") / "UI" / "Backgrounds" / "title.png", full);
  PixelImage half = Blank(2, 1);
  Fill(half, {0, 0, 1, 1}, kGreen);
  Fill(half, {1, 0, 1, 1}, kGreen);
  WritePng(Density("0.5x") / "UI" / "Backgrounds" / "title.png", half);
  CutInHalf(Density("0.5x") / "UI" / "Backgrounds" / "title.png");
  Resources::SetOutputSize({540, 960});
  std::shared_ptr<Texture> background = Resources::LoadTexture("UI/Backgrounds/title");
  ASSERT_NE(background, nullptr);
  const PixelImage& pixels = background->Pixels();
  ASSERT_EQ(pixels.width, 2);
  ASSERT_EQ(pixels.height, 1);
  EXPECT_EQ(At(pixels, 0, 0), kRed);
  EXPECT_EQ(At(pixels, 1, 0), kBlue);

  CutInHalf(Density("1x") / "UI" / "Backgrounds" / "title.png");
  Resources::UnloadAll();
  std::shared_ptr<Texture> neither = Resources::LoadTexture("UI/Backgrounds/title");
  ASSERT_NE(neither, nullptr);
  FakeRenderer renderer;
  EXPECT_EQ(neither->Acquire(renderer), nullptr);
  EXPECT_EQ(reported, std::vector<std::string>{(Density("0.5x") / "UI" / "Backgrounds" / "title.png").string()});
}

TEST_F(PageFallbackTest, ComposingFailsWhenTheOtherDensityLacksASpriteOrCannotLoad) {
  PageLayout layout{6, 2, 0.5f, {{"a", {2, 0, 2, 2}, {0, 0}}, {"missing", {0, 0, 1, 1}, {0, 0}}}};
  std::string error;
  EXPECT_TRUE(ComposePageFrom(layout, Density("1x") / "UIAtlas.atlas.json", &error).Empty());
  EXPECT_NE(error.find("\"missing\""), std::string::npos) << error;
  EXPECT_TRUE(ComposePageFrom(layout, Density("1x") / "NoSuch.atlas.json", &error).Empty());
  EXPECT_NE(error.find("cannot be loaded"), std::string::npos) << error;
  EXPECT_TRUE(ComposePageFrom(layout, {}, &error).Empty());
}

TEST(ScaledImageTest, HalvingAveragesEachBlockWithItsAlphaAndDoublingKeepsCorners) {
  PixelImage image = Blank(4, 2);
  Fill(image, {0, 0, 2, 2}, kRed);
  Fill(image, {2, 0, 1, 2}, kWhite);  // white beside transparent
  const PixelImage half = ScaledImage(image, 2, 1);
  ASSERT_EQ(half.width, 2);
  EXPECT_EQ(At(half, 0, 0), kRed);
  EXPECT_EQ(At(half, 1, 0), (Rgba{255, 255, 255, 128}));
  const PixelImage twice = ScaledImage(image, 8, 4);
  EXPECT_EQ(At(twice, 0, 0), kRed);
  EXPECT_EQ(At(twice, 0, 3), kRed);
  EXPECT_EQ(At(twice, 7, 3), kClear);
  EXPECT_TRUE(ScaledImage(PixelImage{}, 2, 2).Empty());
  EXPECT_TRUE(ScaledImage(image, 0, 2).Empty());
}

}  // namespace
}  // namespace engine
