#pragma once
// SaveFailure: why a save of the player's files could not be made, told in words the
// player can act on. A full disk (ENOSPC, EDQUOT), a read-only file system (EROFS) and a
// folder without the permission to write (EACCES, EPERM) each have a sentence of their
// own; any other error is named by its own text, never taken for one of these.
//
// SaveManager notes every save that throws (SaveFailures::Note). Money operations only
// report that they failed, so the screen that tells the player asks here for the cause
// (game/localization/SaveFailureText makes the words).

#include <optional>
#include <string>
#include <system_error>

namespace game {

enum class SaveFailureCause { DiskFull, ReadOnlyFolder, NoPermission, Other };

// CauseOf: the cause an errno value stands for.
SaveFailureCause CauseOf(int error);

// SaveFailure: the errno value of a failed save (0 when it is not known) and its text.
struct SaveFailure {
  int error = 0;
  std::string detail;

  static SaveFailure From(const std::system_error& problem);
};

class SaveFailures {
 public:
  SaveFailures() = delete;
  // Note: the latest failed save; replaces any noted before.
  static void Note(SaveFailure failure);
  // Take: the failure noted last since the last Take, if any; nothing is noted afterwards.
  // Call it before an operation to forget older failures, and after it to learn its own.
  static std::optional<SaveFailure> Take();
};

}  // namespace game
