#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "../engine/platform/FakeDesktop.h"
#include "../engine/render/TestImages.h"

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/io/Resources.h"
#include "engine/platform/Application.h"

namespace engine {
namespace {

PixelImage Solid(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
  PixelImage image{width, height, {}};
  for (int i = 0; i < width * height; ++i) image.rgba.insert(image.rgba.end(), {r, g, b, a});
  return image;
}

// Rows run from the top with four bytes a pixel and no bounds check, so x and y must lie inside
// the image. In a frame 540 wide, (11, 11) starts at byte (11 * 540 + 11) * 4 = 23804.
std::array<std::uint8_t, 4> At(const PixelImage& image, int x, int y) {
  const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4;
  return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2], image.rgba[i + 3]};
}

// Corners go clockwise from the top left, with y growing downwards. The hand-written diamond below
// keeps the same order, starting from its top corner.
std::array<Vector2, 4> Quad(float left, float top, float right, float bottom) {
  return {Vector2{left, top}, Vector2{right, top}, Vector2{right, bottom}, Vector2{left, bottom}};
}

// Audio is off, so the tests need no sound device, and Audio() is expected to be null. On failure
// the result is null and the reason is in error.
std::unique_ptr<SdlPlatform> Open(RendererKind kind, int width, int height, std::string* error) {
  SdlOptions options;
  options.headless = true;
  options.renderer = kind;
  options.width = width;
  options.height = height;
  options.audio = false;
  return SdlPlatform::Create(options, error);
}

class SdlRendererTest : public ::testing::TestWithParam<RendererKind> {};

// The same drawing on both renderers: a clear, a 1:1 sprite, a scaled tinted one, a
// rotated one (geometry path), and one hidden by an empty clip rectangle.
TEST_P(SdlRendererTest, DrawsAndReadsBackTheFrame) {
  std::string error;
  std::unique_ptr<SdlPlatform> platform = Open(GetParam(), 540, 960, &error);
  ASSERT_NE(platform, nullptr) << error;
  // The platform may come up with another renderer than the one asked for. Skipping then keeps a
  // run on that other renderer from passing as a check of this one.
  if (platform->ActiveRenderer() != GetParam()) GTEST_SKIP() << "no " << RendererKindName(GetParam()) << " renderer here";
  EXPECT_TRUE(platform->IsHeadless());
  RenderBackend& renderer = platform->Renderer();
  ASSERT_EQ(renderer.OutputSize(), (Vector2Int{540, 960}));

  std::unique_ptr<BackendTexture> red = renderer.CreateTexture(Solid(4, 4, 255, 0, 0));
  std::unique_ptr<BackendTexture> white = renderer.CreateTexture(Solid(4, 4, 255, 255, 255));
  std::unique_ptr<BackendTexture> halfWhite = renderer.CreateTexture(Solid(2, 2, 255, 255, 255, 128));
  ASSERT_NE(red, nullptr);
  ASSERT_NE(white, nullptr);
  ASSERT_NE(halfWhite, nullptr);
  EXPECT_EQ(renderer.CreateTexture(PixelImage{}), nullptr);

  renderer.BeginFrame(Color{0, 0, 1, 1});
  // Covers pixels 10 to 13 in both directions, so (11, 11) reads red while (15, 15) still shows
  // the blue clear.
  renderer.DrawTexture(*red, {0, 0, 4, 4}, Quad(10, 10, 14, 14), Color{1, 1, 1, 1});
  renderer.DrawTexture(*white, {0, 0, 4, 4}, Quad(100, 100, 140, 120), Color{0, 1, 0, 1});  // tinted green, scaled
  // Alpha 128 over opaque blue gives red 255 * 128 / 255 = 128, while blue stays at 255 because
  // both layers have it in full. The checks allow 3 either way for rounding that differs between
  // renderers.
  renderer.DrawTexture(*halfWhite, {0, 0, 2, 2}, Quad(200, 0, 220, 20), Color{1, 1, 1, 1});
  // A diamond: rotated by 45 degrees around (300, 300).
  renderer.DrawTexture(*red, {0, 0, 4, 4}, {Vector2{300, 280}, Vector2{320, 300}, Vector2{300, 320}, Vector2{280, 300}},
                       Color{1, 1, 1, 1});
  // An empty rectangle hides everything drawn under it, whereas nullopt lifts the clip. Mixing the
  // two up would let the red square at (420, 420) through.
  renderer.SetClipRect(RectInt{0, 0, 0, 0});
  renderer.DrawTexture(*red, {0, 0, 4, 4}, Quad(400, 400, 440, 440), Color{1, 1, 1, 1});
  renderer.SetClipRect(std::nullopt);
  renderer.EndFrame();

  const PixelImage frame = renderer.ReadPixels();
  ASSERT_EQ(frame.width, 540);
  ASSERT_EQ(frame.height, 960);
  EXPECT_EQ(At(frame, 0, 0), (std::array<std::uint8_t, 4>{0, 0, 255, 255}));
  EXPECT_EQ(At(frame, 11, 11), (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
  EXPECT_EQ(At(frame, 15, 15), (std::array<std::uint8_t, 4>{0, 0, 255, 255}));
  EXPECT_EQ(At(frame, 120, 110), (std::array<std::uint8_t, 4>{0, 255, 0, 255}));
  const auto blended = At(frame, 210, 10);  // half white over blue
  EXPECT_NEAR(blended[0], 128, 3);
  EXPECT_NEAR(blended[2], 255, 3);
  EXPECT_EQ(At(frame, 300, 300), (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
  // This point is inside the diamond's bounding box, from 280 to 320, but 17 + 17 = 34 from the
  // centre is more than its reach of 20. Drawing the box instead of the rotated shape would paint
  // it red.
  EXPECT_EQ(At(frame, 283, 283), (std::array<std::uint8_t, 4>{0, 0, 255, 255}));  // outside the diamond
  EXPECT_EQ(At(frame, 420, 420), (std::array<std::uint8_t, 4>{0, 0, 255, 255}));  // clipped away

  // The read-back after present is the newest frame, with a frame texture or without.
  renderer.BeginFrame(Color{1, 1, 0, 1});
  renderer.DrawTexture(*red, {0, 0, 4, 4}, Quad(0, 0, 4, 4), Color{1, 1, 1, 1});
  renderer.EndFrame();
  const PixelImage second = renderer.ReadPixels();
  ASSERT_FALSE(second.Empty());
  EXPECT_EQ(At(second, 1, 1), (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
  // Red in the first frame, so yellow here shows that nothing of the old picture remains.
  EXPECT_EQ(At(second, 300, 300), (std::array<std::uint8_t, 4>{255, 255, 0, 255}));
  EXPECT_EQ(At(second, 539, 959), (std::array<std::uint8_t, 4>{255, 255, 0, 255}));
}

// The renderer's name becomes part of the test name, where gtest takes just letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Renderers, SdlRendererTest, ::testing::Values(RendererKind::Software, RendererKind::Accelerated),
                         [](const ::testing::TestParamInfo<RendererKind>& param) { return std::string(RendererKindName(param.param)); });

TEST(SdlPlatformTest, ArtDensityFollowsTheOutputSize) {
  struct Case {
    int width, height;
    float scale;
  };
  // Creating the platform is what sets the scale. The switch lies between the widths 720, which
  // still takes half-size art, and 900, which takes full-size art.
  for (const Case& c : {Case{1080, 1920, 1.0f}, Case{540, 960, 0.5f}, Case{720, 1280, 0.5f}, Case{900, 1600, 1.0f}}) {
    std::string error;
    std::unique_ptr<SdlPlatform> platform = Open(RendererKind::Software, c.width, c.height, &error);
    ASSERT_NE(platform, nullptr) << error;
    EXPECT_FLOAT_EQ(Resources::PreferredScale(), c.scale) << c.width << "x" << c.height;
  }
  // The scale outlives the platforms, so it is put back to full size for tests that run later in
  // this process.
  Resources::SetOutputSize({1080, 1920});
}

TEST(SdlPlatformTest, HeadlessHasNoClipboardAndServesTheApplication) {
  std::string error;
  std::unique_ptr<SdlPlatform> platform = Open(RendererKind::Software, 540, 960, &error);
  ASSERT_NE(platform, nullptr) << error;
  EXPECT_EQ(platform->Audio(), nullptr);  // audio was turned off
  EXPECT_FALSE(Application::SetClipboardText("x"));
  EXPECT_EQ(Application::GetClipboardText(), "");
  EXPECT_EQ(platform->RendererDescription(), "software");
  EXPECT_GT(platform->Fonts().MeasureText("Frillora", {32, false}).x, 0);
  platform.reset();
  EXPECT_FALSE(Application::SetClipboardText("x"));  // the platform let go of the application
}

// Addresses go to SDL's own opener, which hands them to the desktop as one argument.
TEST(SdlPlatformTest, AddressesOpenThroughSdl) {
  testing::TempFolder folder;
  const std::filesystem::path log = folder.Path() / "opened.txt";
  testing::WriteRecorder(folder.Path(), "xdg-open", log);
  std::string error;
  std::unique_ptr<SdlPlatform> platform = Open(RendererKind::Software, 540, 960, &error);
  ASSERT_NE(platform, nullptr) << error;
  testing::ScopedEnv path("PATH", folder.Path().c_str());
  const std::string address = "https://example.com/a b;c&d=$(id)";
  EXPECT_TRUE(Application::OpenURL(address));
  EXPECT_EQ(testing::WaitForFile(log), address + "\n");
}

// A display number no X server listens on, so the case below needs none running.
std::string SilentDisplay() {
  for (int number = 97;; ++number)
    if (!std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number))) return ":" + std::to_string(number);
}

// Without --headless a window nobody sees is no window: no display named, or one named that
// does not answer (where SDL would fall back to drawing offscreen), gives the no-display
// message instead of an invisible game.
TEST(SdlPlatformTest, AWindowNobodySeesIsRefused) {
  testing::ScopedEnv byHand("SDL_VIDEODRIVER", nullptr);
  testing::ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
  SdlOptions options;
  options.audio = false;
  {
    testing::ScopedEnv x11("DISPLAY", nullptr);
    std::string error;
    EXPECT_EQ(SdlPlatform::Create(options, &error), nullptr);
    EXPECT_NE(error.find("neither DISPLAY nor WAYLAND_DISPLAY is set"), std::string::npos) << error;
    EXPECT_NE(error.find("--headless"), std::string::npos) << error;
  }
  const std::string display = SilentDisplay();
  testing::ScopedEnv x11("DISPLAY", display.c_str());
  std::string error;
  std::unique_ptr<SdlPlatform> platform = SdlPlatform::Create(options, &error);
  if (platform != nullptr) GTEST_SKIP() << "another video driver of SDL shows a window here";
  EXPECT_NE(error.find("no display answers at DISPLAY=" + display), std::string::npos) << error;
  EXPECT_NE(error.find("--headless"), std::string::npos) << error;
  // Chosen by hand, the offscreen driver is what was asked for.
  testing::ScopedEnv offscreen("SDL_VIDEODRIVER", "offscreen");
  EXPECT_NE(SdlPlatform::Create(options, &error), nullptr) << error;
}

}  // namespace
}  // namespace engine
