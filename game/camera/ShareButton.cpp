#include "game/camera/ShareButton.h"

#include <chrono>
#include <future>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Gallery.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/camera/PhotoSharing.h"
#include "game/localization/LocalizeTerms.h"
#include "game/localization/ScreenLabels.h"
#include "game/ui/CommonPopup.h"

namespace game {

void ShareButton::Awake() {
  if (auto* button = GetComponent<engine::Button>()) {
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this] { Share(); });
  }
}

void ShareButton::Setup(std::function<void()> before, std::function<void()> after) {
  beforePhoto = std::move(before);
  afterPhoto = std::move(after);
}

void ShareButton::Share() {
  if (takingPhoto) return;  // one photo at a time; the menus are hidden already
  // A routine ends when its owner is deactivated, and the menus hidden for the photo hold
  // this button: the canvas above them stays.
  engine::Component* host = GetGameObject().GetComponentInParent<engine::Canvas>();
  (host != nullptr ? host : this)->StartRoutine(TakePhoto(this));
}

engine::Routine ShareButton::TakePhoto(engine::Ref<ShareButton> self) {
  if (ShareButton* button = self.Get()) {
    button->takingPhoto = true;
    if (button->beforePhoto) button->beforePhoto();
  }
  // The frame drawn at the end of this one no longer shows what the scene just hid.
  co_await engine::EndOfFrame{};
  // The canvas only: a window that is not 9:16 has bars around it that are no part of the photo.
  engine::PixelImage pixels = engine::ScreenCapture::ReadCanvasPixels();
  engine::ScreenCapture::SaveResult stored;
  if (pixels.Empty()) {
    stored.error = "the screen could not be read";
  } else {
    // Encoded and written on a worker while the frames go on; started before any other
    // wait, so the picture is written even when the scene is left at the end of this frame.
    std::future<engine::ScreenCapture::SaveResult> saving =
        engine::Gallery::SavePicture(std::move(pixels), PhotoSharing::Title(), PhotoSharing::kDescription);
    co_await engine::WaitUntil{
        [&saving] { return saving.wait_for(std::chrono::seconds::zero()) == std::future_status::ready; }};
    stored = saving.get();
    if (!stored.saved && stored.error.empty()) stored.error = "the picture could not be written";
  }
  if (!stored.saved) engine::LogError("Photo not stored: " + stored.error);
  ShareButton* button = self.Get();
  if (button == nullptr) co_return;  // its screen is gone: nothing to bring back, nobody to ask
  button->takingPhoto = false;
  if (button->afterPhoto) button->afterPhoto();
  if (stored.saved) {
    AskToShare(stored.file);
  } else {
    TellNotStored(stored.error);
  }
}

void ShareButton::AskToShare(const std::filesystem::path& file) {
  const LocalizeTerms& terms = LocalizeTerms::Instance();
  // The popup stays open after sharing, until the player closes it.
  CommonPopup::Instance().ShowWithCancel(
      terms.WantToShare(), ButtonElement(terms.Share(), [file](const std::any&) { PhotoSharing::Share(file); }),
      nullptr);
}

void ShareButton::TellNotStored(const std::string& reason) {
  // The reason names the folder, which is what a player needs to put it right.
  CommonPopup::Instance().Show(ScreenLabel("The photo could not be saved.") + "\n(" + reason + ")", std::nullopt,
                               nullptr);
}

}  // namespace game
