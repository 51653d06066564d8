// The Linux implementation of the operating-system seam, where it decides something of its
// own: the helpers it starts, the pictures folder it asks for once, the display variables,
// the big blocks it maps.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "../../render/TestImages.h"
#include "../FakeDesktop.h"
#include "engine/platform/OperatingSystem.h"
#include "engine/platform/linux/LinuxPictures.h"
#include "engine/platform/linux/Process.h"

namespace engine {
namespace {

using testing::ScopedEnv;
using testing::TempFolder;
using testing::WaitForFile;
using testing::WriteRecorder;

TEST(LinuxProcessTest, HelpersReportFailures) {
  EXPECT_FALSE(StartDetached({}));
  EXPECT_FALSE(StartDetached({"/no/such/program"}));
  EXPECT_EQ(RunAndCapture({"/no/such/program"}), std::nullopt);
  EXPECT_EQ(RunAndCapture({"false"}), std::nullopt);
  EXPECT_EQ(RunAndCapture({"echo", "a;b"}), std::optional<std::string>("a;b\n"));
}

TEST(LinuxPicturesTest, XdgUserDirElseHomesPictures) {
  TempFolder folder;
  ScopedEnv home("HOME", (folder.Path() / "home").c_str());
  const std::filesystem::path log = folder.Path() / "asked.txt";
  WriteRecorder(folder.Path(), "xdg-user-dir", log, (folder.Path() / "home" / "Bilder").string());
  {
    ScopedEnv path("PATH", folder.Path().c_str());
    EXPECT_EQ(linux_desktop::LookUpPicturesFolder(), folder.Path() / "home" / "Bilder");
    EXPECT_EQ(WaitForFile(log), "PICTURES\n");
    // No pictures folder configured: xdg-user-dir answers the home folder itself.
    WriteRecorder(folder.Path(), "xdg-user-dir", log, (folder.Path() / "home").string());
    EXPECT_EQ(linux_desktop::LookUpPicturesFolder(), folder.Path() / "home" / "Pictures");
  }
  ScopedEnv noHelper("PATH", (folder.Path() / "nothing-here").c_str());
  EXPECT_EQ(linux_desktop::LookUpPicturesFolder(), folder.Path() / "home" / "Pictures");
}

// Taking photos never starts a process: the folder is asked for on the first call only.
TEST(LinuxPicturesTest, TheFolderIsAskedForOnce) {
  TempFolder folder;
  const std::filesystem::path log = folder.Path() / "asked.txt";
  WriteRecorder(folder.Path(), "xdg-user-dir", log, (folder.Path() / "Bilder").string());
  ScopedEnv path("PATH", folder.Path().c_str());
  const std::filesystem::path first = os::PicturesFolder();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(os::PicturesFolder(), first);
  // Asked once at most: an earlier test of this process may have asked already.
  const std::string asked = ReadWholeFile(log).value_or("");
  EXPECT_TRUE(asked.empty() || asked == "PICTURES\n") << asked;
}

TEST(LinuxDesktopTest, TheDisplayVariablesNameTheDisplay) {
  struct Case {
    const char* x11;
    const char* wayland;
    bool missing;
    const char* name;
  };
  const Case cases[] = {
      {nullptr, nullptr, true, ""},
      {"", "", true, ""},
      {":97", nullptr, false, "DISPLAY=:97"},
      {nullptr, "wayland-0", false, "WAYLAND_DISPLAY=wayland-0"},
      {":0", "wayland-1", false, "DISPLAY=:0, WAYLAND_DISPLAY=wayland-1"},
  };
  for (const Case& c : cases) {
    ScopedEnv x11("DISPLAY", c.x11);
    ScopedEnv wayland("WAYLAND_DISPLAY", c.wayland);
    const std::optional<std::string> missing = os::MissingDisplay();
    EXPECT_EQ(missing.has_value(), c.missing) << c.name;
    if (missing) {
      EXPECT_EQ(*missing, "neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    EXPECT_EQ(os::DisplayName(), c.name);
  }
}

TEST(LinuxDesktopTest, OpenAddressAndSharePassTheAddressAsOneArgument) {
  TempFolder folder;
  const std::filesystem::path log = folder.Path() / "opened.txt";
  WriteRecorder(folder.Path(), "xdg-open", log);
  ScopedEnv path("PATH", folder.Path().c_str());
  const std::string tricky = "https://example.com/a b;touch " + (folder.Path() / "pwned").string();
  ASSERT_TRUE(os::OpenAddress(tricky));
  EXPECT_EQ(WaitForFile(log), tricky + "\n");
  std::filesystem::remove(log);
  ASSERT_TRUE(os::SharePicture("file:///tmp/a%20b.png"));
  EXPECT_EQ(WaitForFile(log), "file:///tmp/a%20b.png\n");
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "pwned"));
  ScopedEnv empty("PATH", (folder.Path() / "nothing-here").c_str());
  EXPECT_FALSE(os::OpenAddress("https://example.com"));
  EXPECT_FALSE(os::SharePicture("file:///tmp/a.png"));
}

// Every free in the process asks whether its block is a big one: no other pointer is ever
// taken for one, whether none, one or several are live, and each is handed back once.
TEST(LinuxBigBlocksTest, OnlyMappedBlocksAreBigAndEachGoesBackOnce) {
  int local = 0;
  void* small = std::malloc(64);
  EXPECT_EQ(os::BigBlockLength(small), 0u);
  EXPECT_FALSE(os::UnmapBigBlock(small));
  EXPECT_FALSE(os::UnmapBigBlock(nullptr));

  void* first = os::MapBigBlock(os::kBigBlockBytes + 1);
  void* second = os::MapBigBlock(os::kBigBlockBytes * 2);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(first) % (2u * 1024 * 1024), 0u);
  EXPECT_GE(os::BigBlockLength(first), os::kBigBlockBytes + 1);
  EXPECT_EQ(os::BigBlockLength(second), os::kBigBlockBytes * 2);
  std::memset(first, 1, os::kBigBlockBytes + 1);
  EXPECT_EQ(os::BigBlockLength(small), 0u);
  EXPECT_EQ(os::BigBlockLength(&local), 0u);
  EXPECT_FALSE(os::UnmapBigBlock(small));

  EXPECT_TRUE(os::UnmapBigBlock(first));
  EXPECT_FALSE(os::UnmapBigBlock(first));
  EXPECT_EQ(os::BigBlockLength(first), 0u);
  EXPECT_EQ(os::BigBlockLength(second), os::kBigBlockBytes * 2);
  EXPECT_TRUE(os::UnmapBigBlock(second));
  EXPECT_EQ(os::BigBlockLength(second), 0u);
  std::free(small);
}

}  // namespace
}  // namespace engine
