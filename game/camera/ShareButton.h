#pragma once
// ShareButton: the camera button. A tap takes one photo, as one routine: the scene hides
// its menus, the frame drawn next is read back (the canvas only) and stored on a worker
// (PhotoSharing), the menus come back, and the player is asked whether to share it, or
// told why it could not be stored. The routine runs on the screen's canvas, because the
// menus the scene hides hold the camera button itself.

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class ShareButton : public engine::Component {
 public:
  // Setup: what the scene hides for the photo and brings back after it; either may be empty.
  void Setup(std::function<void()> beforePhoto, std::function<void()> afterPhoto);
  // Share: takes the photo; a tap while one is being taken does nothing.
  void Share();
  bool IsTakingPhoto() const { return takingPhoto; }

 protected:
  void Awake() override;

 private:
  static engine::Routine TakePhoto(engine::Ref<ShareButton> self);
  static void AskToShare(const std::filesystem::path& file);
  static void TellNotStored(const std::string& reason);

  std::function<void()> beforePhoto;
  std::function<void()> afterPhoto;
  bool takingPhoto = false;
};

}  // namespace game
