/*
 * Both desktop calls are made before their results are combined, so a successful copy to the
 * clipboard never skips opening the file.
 */
#include "game/camera/PhotoSharing.h"

#include "engine/platform/Application.h"
#include "game/camera/ShareSettings.h"

namespace game {

std::string PhotoSharing::Title() { return engine::Application::ProductName(); }

bool PhotoSharing::Share(const std::filesystem::path& file) {
  const bool copied = engine::Application::SetClipboardText(ShareSettings::ShareText());
  const bool opened = engine::Application::OpenFile(file);
  return copied || opened;
}

}  // namespace game
