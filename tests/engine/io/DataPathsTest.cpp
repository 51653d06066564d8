/*
 * Checks how the data and asset folders are chosen from environment variables and command-line
 * flags, and which file names may be joined to the data folder. Both the configured paths and the
 * environment are shared by the whole process, so the fixture saves them before each test and puts
 * them back afterwards. The tests in between can overwrite them freely.
 */
#include "engine/io/DataPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using engine::DataPaths;

// Restores the paths and variables a test changes.
class DataPathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedData_ = DataPaths::PersistentDataPath();
    savedAssets_ = DataPaths::AssetsRoot();
    for (const char* name : {"XDG_DATA_HOME", "HOME", "FRILLORA_DATA_DIR", "FRILLORA_ASSETS"}) {
      const char* value = std::getenv(name);
      // The value is copied because a later setenv may invalidate the pointer from getenv. An
      // unset variable is kept as nullopt, apart from one set to an empty string.
      savedEnv_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  void TearDown() override {
    DataPaths::SetPersistentDataPath(savedData_);
    DataPaths::SetAssetsRoot(savedAssets_);
    // A variable that was unset is removed again; setting it to "" would leave it present for
    // later tests.
    for (const auto& [name, value] : savedEnv_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }

 private:
  std::filesystem::path savedData_, savedAssets_;
  std::vector<std::pair<std::string, std::optional<std::string>>> savedEnv_;
};

TEST_F(DataPathsTest, DefaultFollowsXdgRules) {
  setenv("HOME", "/home/player", 1);
  setenv("XDG_DATA_HOME", "/xdg/data", 1);
  EXPECT_EQ(DataPaths::DefaultPersistentDataPath(), "/xdg/data/frillora");
  // XDG base folders must be absolute, so a relative value counts as unset and the path falls back
  // to HOME.
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  EXPECT_EQ(DataPaths::DefaultPersistentDataPath(), "/home/player/.local/share/frillora");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(DataPaths::DefaultPersistentDataPath(), "/home/player/.local/share/frillora");
}

TEST_F(DataPathsTest, FlagsOverrideEnvironment) {
  setenv("FRILLORA_DATA_DIR", "/env/data", 1);
  setenv("FRILLORA_ASSETS", "/env/assets", 1);
  const char* noFlags[] = {"frillora"};
  ASSERT_TRUE(DataPaths::ConfigureFromCommandLine(1, noFlags, nullptr));
  EXPECT_EQ(DataPaths::PersistentDataPath(), "/env/data");
  EXPECT_EQ(DataPaths::StreamingAssetsPath(), "/env/assets/StreamingAssets");
  EXPECT_EQ(DataPaths::ResourcesPath(), "/env/assets/Resources");

  // Both flag forms are covered, value as the next argument and value after '=', with an unknown
  // flag between them that must not stop the parsing. The environment variables are still set, so
  // the result shows that flags win.
  const char* flags[] = {"frillora", "--data-dir", "/flag/data", "--other", "--assets=/flag/assets"};
  ASSERT_TRUE(DataPaths::ConfigureFromCommandLine(5, flags, nullptr));
  EXPECT_EQ(DataPaths::PersistentDataPath(), "/flag/data");
  EXPECT_EQ(DataPaths::AssetsRoot(), "/flag/assets");
}

TEST_F(DataPathsTest, FlagWithoutValueIsAnError) {
  const char* flags[] = {"frillora", "--data-dir"};
  std::string error;
  EXPECT_FALSE(DataPaths::ConfigureFromCommandLine(2, flags, &error));
  EXPECT_NE(error.find("--data-dir"), std::string::npos);
}

TEST_F(DataPathsTest, OnlyPlainFileNamesResolve) {
  DataPaths::SetPersistentDataPath("/data");
  struct Case {
    const char* name;
    bool plain;
  };
  // Only the exact names "." and ".." are refused, so "..data" passes. A backslash is refused too,
  // although POSIX allows it in a file name.
  const Case cases[] = {{"pocketSavedFileName.json", true}, {"female_avatar_slot_id_00.bin", true},
                        {"..data", true},                   {"", false},
                        {".", false},                       {"..", false},
                        {"../escape.json", false},          {"sub/file.json", false},
                        {"/etc/passwd", false},             {"back\\slash", false}};
  for (const auto& c : cases) {
    EXPECT_EQ(DataPaths::IsPlainFileName(c.name), c.plain) << c.name;
    EXPECT_EQ(DataPaths::DataFile(c.name).has_value(), c.plain) << c.name;
  }
  // The explicit length keeps the NUL in the view; built from the bare literal it would end after
  // "a", a plain name.
  EXPECT_FALSE(DataPaths::IsPlainFileName(std::string_view("a\0b", 3)));
  EXPECT_EQ(*DataPaths::DataFile("x.json"), "/data/x.json");
}

}  // namespace
