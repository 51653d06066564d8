#pragma once
// AndroidActivityHelper: the photo's way out of the game. On the desktop the "gallery" is
// the pictures folder (engine::Gallery): the screen is captured from a frame drawn after
// the scene hid its menus, stored as a PNG with the product name as title and
// contentMessage as description, and shared by opening it with the desktop's handler
// while the share text goes to the clipboard.

#include <functional>
#include <mutex>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/ScreenCapture.h"

namespace game {

class AndroidActivityHelper : public engine::Component {
 public:
  static inline const std::string contentMessage = "Frillora for Android";

  // Instance: the helper on a hidden object that survives scene loads, made on first use.
  static AndroidActivityHelper& Instance();

  // The result of a photo: the stored file's address ("file://..."), or an empty address
  // and the reason it could not be taken or stored.
  struct ShotResult {
    std::string address;
    std::string error;
  };
  std::function<void(const ShotResult&)> screenShotCompleteCallback;

  // HasPermission: whether pictures may be stored; always granted on the desktop.
  static bool HasPermission() { return true; }
  // CaptureScreenshot: captures the frame drawn at the end of this one and stores it;
  // screenShotCompleteCallback gets the outcome on the main thread. A capture already
  // running makes this one report an error at once.
  void CaptureScreenshot();
  // ShareActivity: opens the stored picture and puts the share text on the clipboard;
  // false when neither could be done.
  bool ShareActivity(const std::string& path);

  const std::string& SubjectTopic() const { return subjectTopic; }
  bool IsCapturing() const { return capturing; }

 protected:
  void Awake() override;

 private:
  engine::Routine TakeScreenShot();
  void Stored(const engine::ScreenCapture::SaveResult& saved);
  void Complete(const ShotResult& result);

  std::string subjectTopic;
  bool capturing = false;
};

}  // namespace game
