// The engine linked against the null operating system (engine/platform/null/) instead of
// the build's own: the whole engine library links with it, so every function of the seam
// the engine asks for is there, and the engine's services keep their promises on a system
// that offers none of the extras. The first port (web/, android/) starts from this.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/AtomicFile.h"
#include "engine/io/DataPaths.h"
#include "engine/io/SideCopy.h"
#include "engine/platform/Application.h"
#include "engine/platform/Gallery.h"
#include "engine/platform/OperatingSystem.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// ScopedEnv: sets (or unsets, for null) a variable for one test and restores it.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "frillora-null-XXXXXX").string();
    path_ = mkdtemp(pattern.data()) != nullptr ? fs::path(pattern) : fs::path();
  }
  ~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// What the Linux desktop would answer, set up around the test: a program on PATH for every
// helper, a locale, a display, a network check to be made. None of it may be consulted.
class NullPlatformTest : public ::testing::Test {
 protected:
  NullPlatformTest()
      : locale_("LANG", "ja_JP.UTF-8"), display_("DISPLAY", nullptr), wayland_("WAYLAND_DISPLAY", nullptr),
        reachability_("FRILLORA_REACHABILITY", nullptr), pictures_("FRILLORA_PICTURES_DIR", nullptr),
        path_("PATH", folder_.Path().c_str()) {
    for (const char* helper : {"xdg-open", "xdg-user-dir"}) {
      const fs::path script = folder_.Path() / helper;
      WriteFileAtomically(script, "#!/bin/sh\ntouch '" + Started().string() + "'\n");
      fs::permissions(script, fs::perms::owner_all);
    }
  }
  fs::path Started() const { return folder_.Path() / "a helper was started"; }

  TempFolder folder_;
  ScopedEnv locale_, display_, wayland_, reachability_, pictures_, path_;
};

TEST_F(NullPlatformTest, ServicesAnswerWithoutTheSystem) {
  EXPECT_FALSE(Application::OpenURL("https://example.com/"));
  EXPECT_EQ(Application::InternetReachability(), NetworkReachability::NotReachable);
  EXPECT_EQ(Application::SystemLanguage(), "English");  // LANG is not this system's setting
  EXPECT_EQ(Gallery::Folder(), fs::path("pictures") / "Frillora");
  EXPECT_FALSE(Gallery::SharePicture("file:///pictures/Frillora/a.png"));
  EXPECT_EQ(DataPaths::DefaultPersistentDataPath(), fs::path("frillora-data"));
  EXPECT_FALSE(os::MissingDisplay()) << "a window here needs no DISPLAY";
  EXPECT_FALSE(fs::exists(Started())) << "the null system started a desktop helper";
  // What the engine decides itself still holds on any system.
  {
    ScopedEnv forced("FRILLORA_REACHABILITY", "network");
    EXPECT_EQ(Application::InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
  }
  ScopedEnv forcedPictures("FRILLORA_PICTURES_DIR", (folder_.Path() / "shots").c_str());
  EXPECT_EQ(Gallery::Folder(), folder_.Path() / "shots");
}

// The null system cannot rename without replacing, so side copies take the other way (look
// first): still never over one another, even several in the same second.
TEST_F(NullPlatformTest, SideCopiesNeverReplaceEachOtherWithoutTheSystemsRename) {
  const fs::path file = folder_.Path() / "pocketSavedFileName.json";
  std::vector<fs::path> copies;
  for (const char* content : {"first", "second", "third"}) {
    WriteFileAtomically(file, content);
    std::string error;
    std::optional<fs::path> aside = MoveFileAside(file, &error);
    ASSERT_TRUE(aside) << error;
    copies.push_back(*aside);
    EXPECT_FALSE(fs::exists(file));
  }
  EXPECT_EQ(ReadWholeFile(copies[0]), "first");
  EXPECT_EQ(ReadWholeFile(copies[1]), "second");
  EXPECT_EQ(ReadWholeFile(copies[2]), "third");
  EXPECT_EQ(ListSideCopies(folder_.Path()).size(), 3u);
}

TEST_F(NullPlatformTest, BigBlocksComeFromMallocAndNothingIsTakenForOne) {
  EXPECT_EQ(os::MapBigBlock(os::kBigBlockBytes), nullptr);
  int local = 0;
  EXPECT_EQ(os::BigBlockLength(&local), 0u);
  EXPECT_FALSE(os::UnmapBigBlock(&local));
}

}  // namespace
}  // namespace engine
