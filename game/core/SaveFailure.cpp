#include "game/core/SaveFailure.h"

#include <cerrno>
#include <mutex>

#include "engine/io/DataPaths.h"
#include "game/core/GameServices.h"

namespace game {
namespace {

struct Noted {
  std::mutex lock;
  std::optional<SaveFailure> failure;
};

Noted& TheNoted() {
  static Noted noted;
  return noted;
}

// The screen texts of the causes; GameServices::Localize finds them in the screen labels.
const char* CauseSentence(SaveFailureCause cause) {
  switch (cause) {
    case SaveFailureCause::DiskFull:
      return "The disk is full. Free some space, then try again.";
    case SaveFailureCause::ReadOnlyFolder:
      return "The data folder is read-only.";
    case SaveFailureCause::NoPermission:
      return "There is no permission to write in the data folder.";
    case SaveFailureCause::Other:
      break;
  }
  return "The file could not be written.";
}

}  // namespace

SaveFailureCause CauseOf(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return SaveFailureCause::DiskFull;
    case EROFS:
      return SaveFailureCause::ReadOnlyFolder;
    case EACCES:
    case EPERM:
      return SaveFailureCause::NoPermission;
    default:
      return SaveFailureCause::Other;
  }
}

SaveFailure SaveFailure::From(const std::system_error& problem) {
  return {problem.code().value(), problem.code().message()};
}

void SaveFailures::Note(SaveFailure failure) {
  std::lock_guard guard(TheNoted().lock);
  TheNoted().failure = std::move(failure);
}

std::optional<SaveFailure> SaveFailures::Take() {
  std::lock_guard guard(TheNoted().lock);
  std::optional<SaveFailure> taken;
  taken.swap(TheNoted().failure);
  return taken;
}

std::string SaveFailureText(const SaveFailure& failure) {
  std::string text = GameServices::Localize(CauseSentence(CauseOf(failure.error)));
  text += "\n" + engine::DataPaths::PersistentDataPath().string();
  if (!failure.detail.empty()) text += "\n(" + failure.detail + ")";
  return text;
}

std::string WithSaveFailure(std::string message) {
  if (std::optional<SaveFailure> failure = SaveFailures::Take()) message += "\n" + SaveFailureText(*failure);
  return message;
}

}  // namespace game
