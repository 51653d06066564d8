/*
 * Words the failure once, in MessageFor, so the exception text and the log line match; reporting
 * just logs and requests the quit, leaving the throw to the caller.
 */
#include "game/core/CatalogueMissing.h"

#include "engine/core/Log.h"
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
  engine::LogError(MessageFor(fileName));
  engine::Application::Quit(1);
}

}  // namespace game
