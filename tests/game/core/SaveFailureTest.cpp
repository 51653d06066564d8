// Why a save failed, as the player is told: each cause its own sentence, any other error by
// its own text, and the cause of a failed save of the player's files noted for the screen.

#include "game/core/SaveFailure.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "engine/io/FileFaults.h"
#include "engine/io/PlayerPrefs.h"
#include "game/core/GameServices.h"
#include "game/core/ModelTestWorld.h"
#include "game/core/Pocket.h"
#include "game/core/SaveManager.h"
#include "game/localization/SaveFailureText.h"

namespace game::testing {
namespace {

using engine::FileFaults;
using engine::FileOperation;

constexpr const char* kFull = "The disk is full. Free some space, then try again.";
constexpr const char* kReadOnly = "The data folder is read-only.";
constexpr const char* kNoPermission = "There is no permission to write in the data folder.";
constexpr const char* kOther = "The file could not be written.";

class SaveFailureTest : public ModelTest {
 protected:
  SaveFailureTest() {
    SaveFailures::Take();
  }
  ~SaveFailureTest() override {
    FileFaults::Clear();
    SaveFailures::Take();
  }
  void FailWrites(int error) {
    FileFaults::Set([error](FileOperation op, const std::filesystem::path&) { return op == FileOperation::Write ? error : 0; });
  }
};

TEST_F(SaveFailureTest, EachCauseHasItsSentenceAndAnyOtherErrorItsOwnText) {
  struct Case {
    int error;
    SaveFailureCause cause;
    const char* sentence;
  };
  const Case cases[] = {
      {ENOSPC, SaveFailureCause::DiskFull, kFull},           {EDQUOT, SaveFailureCause::DiskFull, kFull},
      {EROFS, SaveFailureCause::ReadOnlyFolder, kReadOnly},  {EACCES, SaveFailureCause::NoPermission, kNoPermission},
      {EPERM, SaveFailureCause::NoPermission, kNoPermission}, {EIO, SaveFailureCause::Other, kOther},
      {EISDIR, SaveFailureCause::Other, kOther},             {ENAMETOOLONG, SaveFailureCause::Other, kOther},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::strerror(c.error));
    EXPECT_EQ(CauseOf(c.error), c.cause);
    const std::string text = SaveFailureText(SaveFailure::From(std::system_error(c.error, std::generic_category())));
    EXPECT_EQ(text.rfind(c.sentence, 0), 0u) << text;
    EXPECT_NE(text.find(world.DataFolder().string()), std::string::npos) << text;
    EXPECT_NE(text.find(std::string("(") + std::strerror(c.error) + ")"), std::string::npos) << text;
    // A folder that cannot be written is never told as a full disk, nor the other way round.
    if (c.cause != SaveFailureCause::DiskFull) {
      EXPECT_EQ(text.find("full"), std::string::npos) << text;
    } else {
      EXPECT_EQ(text.find("read-only"), std::string::npos) << text;
    }
  }
}

TEST_F(SaveFailureTest, AFailedSaveOfAFileOrOfThePreferenceStoreIsNotedOnce) {
  auto model = world.Start();
  EXPECT_EQ(SaveFailures::Take(), std::nullopt) << "the first files were written";
  FailWrites(EROFS);
  EXPECT_THROW(SaveManager::SaveJsonToDisk(Pocket{}, "pocketSavedFileName.json"), std::system_error);
  std::optional<SaveFailure> noted = SaveFailures::Take();
  ASSERT_TRUE(noted.has_value());
  EXPECT_EQ(noted->error, EROFS);
  EXPECT_EQ(SaveFailures::Take(), std::nullopt) << "taken once";

  FailWrites(ENOSPC);
  EXPECT_THROW(SaveManager::SaveIdInt("someKey", 1), std::system_error);
  noted = SaveFailures::Take();
  ASSERT_TRUE(noted.has_value());
  EXPECT_EQ(noted->error, ENOSPC);

  // The message of an operation that failed names its cause; one that did not stays as it is.
  FailWrites(EACCES);
  EXPECT_THROW(SaveManager::SaveJsonToDisk(Pocket{}, "pocketSavedFileName.json"), std::system_error);
  const std::string told = WithSaveFailure("Nothing was bought.");
  EXPECT_EQ(told.rfind(std::string("Nothing was bought.\n") + kNoPermission, 0), 0u) << told;
  EXPECT_EQ(WithSaveFailure("Done."), "Done.");
}

}  // namespace
}  // namespace game::testing
