/*
 * Builds the explanation shown after a failed save: the cause becomes an English sentence,
 * ScreenLabel translates it, and the folder and error detail follow on their own lines.
 */
#include "game/localization/SaveFailureText.h"

#include "engine/io/DataPaths.h"
#include "game/localization/ScreenLabels.h"

namespace game {
namespace {

// The screen labels of the causes.
const char* CauseSentence(SaveFailureCause cause) {
  // Each sentence must match a row of DressupScreenLabels character for character, or it stays
  // English.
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

std::string SaveFailureText(const SaveFailure& failure) {
  std::string text = ScreenLabel(CauseSentence(CauseOf(failure.error)));
  text.append("\n").append(engine::DataPaths::PersistentDataPath().string());
  if (!failure.detail.empty()) text += "\n(" + failure.detail + ")";
  return text;
}

// Taking the failure consumes it, so a second call without a new failure returns its message
// unchanged.
std::string WithSaveFailure(std::string message) {
  if (std::optional<SaveFailure> failure = SaveFailures::Take()) message.append("\n").append(SaveFailureText(*failure));
  return message;
}

}  // namespace game
