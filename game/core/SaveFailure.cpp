/*
 * Sorts errno values into causes and keeps the latest failed save in one mutex-guarded slot, which
 * Note overwrites and Take empties.
 */
#include "game/core/SaveFailure.h"

#include <cerrno>
#include <mutex>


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

}  // namespace

// Zero and unlisted codes fall to Other, as does the invalid_argument of a refused file name.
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
  // The swap leaves the slot empty, so a second Take without a new Note gives nothing.
  taken.swap(TheNoted().failure);
  return taken;
}

}  // namespace game
