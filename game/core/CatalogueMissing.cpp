#include "game/core/CatalogueMissing.h"

#include "engine/core/Log.h"
#include "engine/io/DataPaths.h"
#include "engine/platform/Application.h"

namespace game {

namespace {
std::string MessageFor(const std::string& fileName) {
  return "Frillora cannot start: the game data file \"" + fileName +
         "\" is missing or damaged. Reinstall the game.";
}
}  // namespace

CatalogueMissing::CatalogueMissing(const std::string& fileName)
    : std::runtime_error(MessageFor(fileName)), fileName_(fileName) {}

void ReportMissingCatalogue(const std::string& fileName) {
  // Shown in a window too: a player who started the game from the menu sees no terminal.
  engine::Application::ShowFatalError(MessageFor(fileName) + "\n\nThe game's files are looked for in " +
                                      engine::DataPaths::AssetsRoot().string() +
                                      " (--assets DIR or FRILLORA_ASSETS names another folder).");
  engine::Application::Quit(1);
}

}  // namespace game
