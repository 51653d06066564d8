/*
 * Builds the game model under a try block and lets play start only when that has worked.
 * OpenForPlay sorts failures by exception type, and after a success it looks for repaired files to
 * report before it runs the callback. The message builders put a translated sentence first and the
 * untranslated details, such as paths and reasons, on lines below it.
 */
#include "game/title/PlayerDataGate.h"

#include "engine/core/Log.h"
#include "engine/io/DataPaths.h"
#include "engine/platform/Application.h"
#include "game/core/CatalogueMissing.h"
#include "game/core/SaveFailure.h"
#include "game/localization/ScreenLabels.h"
#include "game/model/MainGameModel.h"
#include "game/ui/CommonPopup.h"

namespace game {
namespace {

std::string DataFolder() { return engine::DataPaths::PersistentDataPath().string(); }

}  // namespace

std::string PlayerDataGate::UnreadableMessage(const PlayerFileUnreadable& problem) {
  return ScreenLabel("Your saved progress cannot be read right now. Nothing was changed. Check the disk, then start "
                     "the game again.") +
         "\n" + (engine::DataPaths::PersistentDataPath() / problem.FileName()).string() + "\n(" + problem.Reason() +
         ")";
}

std::string PlayerDataGate::CannotWriteMessage(const std::system_error& problem) {
  std::string sentence;
  // The error number only picks the sentence. A number that CauseOf sorts under DiskFull gives the
  // full-disk text, then the folder, then the system's own message in brackets.
  switch (CauseOf(problem.code().value())) {
    case SaveFailureCause::DiskFull:
      sentence = ScreenLabel("Your progress cannot be saved: the disk is full.");
      break;
    case SaveFailureCause::ReadOnlyFolder:
      sentence = ScreenLabel("Your progress cannot be saved: the data folder is read-only.");
      break;
    case SaveFailureCause::NoPermission:
      sentence = ScreenLabel("Your progress cannot be saved: the data folder cannot be written.");
      break;
    case SaveFailureCause::Other:
      // Named by the error's own text below, never taken for a full disk or a locked folder.
      sentence = ScreenLabel("Your progress cannot be saved.");
      break;
  }
  return sentence + "\n" + DataFolder() + "\n(" + problem.code().message() + ")";
}

std::string PlayerDataGate::RepairedMessage(const std::vector<PlayerFileRepair>& repairs) {
  std::string text = ScreenLabel(
      "Some saved files were damaged and have been replaced with new ones. The old copies are kept in the data "
      "folder:");
  text.append("\n").append(DataFolder());
  // Each repair adds one line: two repairs give the sentence, the folder and two file names.
  for (const PlayerFileRepair& repair : repairs) text += "\n" + repair.sideCopyName;
  return text;
}

bool PlayerDataGate::OpenForPlay(std::function<void()> play) {
  try {
    // The returned model is not used; the call is here to have it built, and what it throws picks
    // the branch below.
    MainGameModel::Instance();
  } catch (const CatalogueMissing&) {
    return false;  // already told and quitting
  } catch (const PlayerFileUnreadable& problem) {
    engine::LogError(problem.what());
    ButtonElement quit(ScreenLabel("Quit"), [](const std::any&) { engine::Application::Quit(1); });
    // The button and the closing of the message both quit with code 1, so there is no way past
    // this message into play.
    CommonPopup::Instance().Show(UnreadableMessage(problem), std::vector<ButtonElement>{quit},
                                 [] { engine::Application::Quit(1); });
    return false;
  } catch (const std::system_error& problem) {
    engine::LogError(std::string("cannot save the player's files in ") + DataFolder() + ": " + problem.what());
    // No close action is passed, so the player is left on the same screen and can press play
    // again.
    CommonPopup::Instance().Show(CannotWriteMessage(problem), std::nullopt, nullptr);
    return false;
  }
  // Asked for only once the model is up, since setting it up is what reads the player's files.
  std::vector<PlayerFileRepair> repairs = PlayerFileRepairs::TakeAll();
  if (repairs.empty()) {
    play();
    return true;
  }
  // The callback moves into the popup and runs when the message is closed, so true here means that
  // play will follow, not that it has begun.
  CommonPopup::Instance().Show(RepairedMessage(repairs), std::nullopt, std::move(play));
  return true;
}

}  // namespace game
