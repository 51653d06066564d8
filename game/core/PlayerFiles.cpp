#include "game/core/PlayerFiles.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/DataPaths.h"

namespace game {

std::string DamagedFileName(const std::string& fileName) { return fileName + ".damaged"; }

bool PlayerFileExists(const std::string& fileName) {
  std::error_code error;
  return std::filesystem::exists(engine::DataPaths::PersistentDataPath() / fileName, error);
}

void KeepDamagedFileAside(const std::string& fileName) {
  const auto folder = engine::DataPaths::PersistentDataPath();
  std::error_code error;
  if (!std::filesystem::exists(folder / fileName, error)) return;
  std::filesystem::rename(folder / fileName, folder / DamagedFileName(fileName), error);
  if (error) {
    engine::LogWarning("Could not keep the unreadable file " + fileName + " aside: " + error.message());
    return;
  }
  engine::LogWarning("The file " + fileName + " could not be read; it was kept as " +
                     DamagedFileName(fileName) + " and a new one is started.");
}

}  // namespace game
