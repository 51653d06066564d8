#include <gtest/gtest.h>
#include <sys/stat.h>

#include "FakeRenderer.h"
#include "TestImages.h"
#include "engine/core/MainThread.h"
#include "engine/core/Runtime.h"
#include "engine/io/AtomicFile.h"
#include "engine/render/ScreenCapture.h"

namespace engine {
namespace {

using testing::FakeRenderer;
using testing::SolidImage;
using testing::TempFolder;

// A file that cannot be read gives an empty vector, so the caller's comparison fails instead of
// the test crashing.
std::vector<std::uint8_t> Bytes(const std::filesystem::path& file) {
  std::optional<std::string> text = ReadWholeFile(file);
  return text ? std::vector<std::uint8_t>(text->begin(), text->end()) : std::vector<std::uint8_t>{};
}

TEST(ScreenCaptureTest, CaptureGivesTheFrameAndNullWhenNothingCanBeRead) {
  {
    // The inner block ends this Runtime before the next one is built, because CaptureFrame is
    // static and takes no runtime to choose between them.
    Runtime withoutRenderer;
    EXPECT_EQ(ScreenCapture::CaptureFrame(), nullptr);
  }
  FakeRenderer renderer;
  Runtime runtime({nullptr, &renderer});
  // A renderer is present now, but its frame is still empty, which must also give null.
  EXPECT_EQ(ScreenCapture::CaptureFrame(), nullptr);
  renderer.frame = SolidImage(6, 3, 1, 2, 3);
  std::shared_ptr<Texture> shot = ScreenCapture::CaptureFrame();
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->Width(), 6);
  EXPECT_EQ(shot->Pixels().rgba, renderer.frame.rgba);
}

// A frame whose every pixel holds its own x and y, so a cut shows where it was taken.
PixelImage Numbered(int width, int height) {
  // Coordinates are stored in 8 bits and wrap at 256, so a frame wider or taller than that would
  // hold ambiguous pixels.
  PixelImage image;
  image.width = width;
  image.height = height;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (std::uint8_t v : {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), std::uint8_t{0}, std::uint8_t{255}})
        image.rgba.push_back(v);
  return image;
}

TEST(ScreenCaptureTest, TheCanvasRectangleLeavesOutTheLetterBoxBars) {
  struct Case {
    Vector2Int output;
    RectInt canvas;
  };
  for (const Case& c : {Case{{540, 960}, {0, 0, 540, 960}},     // 9:16, no bars
                        Case{{300, 160}, {105, 0, 90, 160}},     // wide window: bars left and right
                        Case{{90, 400}, {0, 120, 90, 160}},     // tall window: bars above and below
                        Case{{0, 0}, {0, 0, 0, 0}}}) {
    // The canvas keeps 9:16 and is centred. For 300 x 160 the height limits it: 160 * 9 / 16 = 90
    // wide, with (300 - 90) / 2 = 105 on the left. For 90 x 400 the width limits it: 160 high,
    // with (400 - 160) / 2 = 120 above. An output of no size gives an empty rectangle.
    EXPECT_EQ(ScreenCapture::CanvasPixelRect(c.output), c.canvas) << c.output.x << " x " << c.output.y;
  }
}

TEST(ScreenCaptureTest, ReadCanvasPixelsCutsTheFrameToTheCanvas) {
  FakeRenderer renderer;
  Runtime runtime({nullptr, &renderer, nullptr, nullptr});
  EXPECT_TRUE(ScreenCapture::ReadCanvasPixels().Empty());
  renderer.frame = Numbered(250, 160);  // scale 1/12: a canvas of 90 x 160 at x 80
  PixelImage shot = ScreenCapture::ReadCanvasPixels();
  ASSERT_EQ(shot.width, 90);
  ASSERT_EQ(shot.height, 160);
  EXPECT_EQ(shot.rgba[0], 80);  // the first pixel is the canvas's top-left one
  // Byte offset of the bottom right pixel, (159 * 90 + 89) * 4 = 57596. It came from column 80 +
  // 89 = 169 and row 159 of the full frame.
  const std::size_t last = (static_cast<std::size_t>(159) * 90 + 89) * 4;
  EXPECT_EQ(shot.rgba[last], 169);
  EXPECT_EQ(shot.rgba[last + 1], 159);
  // A rectangle partly outside is clamped; one wholly outside gives nothing.
  EXPECT_EQ(ScreenCapture::Crop(renderer.frame, {240, 150, 50, 50}).width, 10);
  // The frame is 250 wide, so x 300 lies past it, while the rectangle above keeps 250 - 240 = 10
  // columns.
  EXPECT_TRUE(ScreenCapture::Crop(renderer.frame, {300, 0, 5, 5}).Empty());
}

TEST(ScreenCaptureTest, SaveWritesAPngWithItsTextAndReportsOnTheMainThread) {
  Runtime runtime;
  TempFolder folder;
  // The folder "new" does not exist yet, so saving has to create it.
  const std::filesystem::path file = folder.Path() / "new" / "shot.png";
  int reported = 0;
  bool reportedSaved = false;
  std::future<bool> saved = ScreenCapture::SavePngAsync(SolidImage(20, 10, 9, 8, 7), file, {"Frillora", "Frillora for Android"},
                                                        [&](const ScreenCapture::SaveResult& result) {
                                                          ++reported;
                                                          reportedSaved = result.saved && result.file == file;
                                                        });
  ASSERT_TRUE(saved.get());
  EXPECT_EQ(reported, 0);  // nothing runs on the worker: the frame loop delivers it
  // The report has to be queued before the future is fulfilled, or this call right after get()
  // could find nothing to run.
  EXPECT_EQ(runtime.GetSystem<MainThread>().RunPending(), 1);
  EXPECT_EQ(reported, 1);
  EXPECT_TRUE(reportedSaved);
  std::vector<std::uint8_t> bytes = Bytes(file);
  EXPECT_EQ(DecodePng(bytes).rgba, SolidImage(20, 10, 9, 8, 7).rgba);
  EXPECT_EQ(ReadPngText(bytes).description, "Frillora for Android");
}

// Pictures are meant to be shared: readable as the umask allows, writable by their owner
// only, and so is a folder made for them.
TEST(ScreenCaptureTest, APictureAndItsNewFolderAreNeverWritableByOthers) {
  Runtime runtime;
  TempFolder folder;
  const mode_t previous = ::umask(0);
  const std::filesystem::path file = folder.Path() / "Pictures" / "Frillora" / "photo.png";
  const bool saved = ScreenCapture::SavePngAsync(SolidImage(2, 2, 1, 2, 3), file, {}).get();
  ::umask(previous);
  ASSERT_TRUE(saved);
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0644u);
  ASSERT_EQ(::stat(file.parent_path().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0755u);
}

TEST(ScreenCaptureTest, FailuresAreReportedNotThrown) {
  Runtime runtime;
  TempFolder folder;
  testing::WriteFile(folder.Path() / "file", "x");
  // Starts as true so that the check below passes only if a report really arrived and said false.
  bool reportedOk = true;
  // A folder that is a file cannot hold the picture.
  std::future<bool> blocked = ScreenCapture::SavePngAsync(SolidImage(2, 2, 0, 0, 0), folder.Path() / "file" / "a.png", {},
                                                          [&](const ScreenCapture::SaveResult& result) { reportedOk = result.saved; });
  EXPECT_FALSE(blocked.get());
  runtime.RunFrame();  // the frame's end delivers the report
  EXPECT_FALSE(reportedOk);
  // An image without pixels fails as well, and must not leave an empty file behind.
  EXPECT_FALSE(ScreenCapture::SavePngAsync(PixelImage{}, folder.Path() / "empty.png", {}).get());
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "empty.png"));
  EXPECT_TRUE(ScreenCapture::EncodePngAsync(PixelImage{}, {}).get().empty());
}

}  // namespace
}  // namespace engine
