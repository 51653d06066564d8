#pragma once
// CommonPopup: the one message service of the game. It shows one message popup at a time
// ("Share/CommonPopup"); a message that comes while a popup is on screen (or still playing
// its close clip) waits in a first-in, first-out queue until the next CommonPopup::Close().
// The host object lives in the current scene and goes with it, queue and all.

#include <deque>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/PopupElement.h"

namespace game {

class CommonPopupComponent;

class CommonPopup : public engine::Component {
 public:
  static constexpr const char* kHostName = "CommonPopup_Instance";
  static constexpr const char* kTemplatePath = "Share/CommonPopup";
  // The host is a canvas of its own, drawn above the screens and their panels.
  static constexpr int kSortingOrder = 100;

  // Instance: the service of the current scene; made on first use in each scene.
  static CommonPopup& Instance();

  void Show(const std::string& message, ButtonElement button);
  // Show: opens the popup now when none is on the host, else queues the message.
  // No list (nullopt) shows one localized "Close" button.
  void Show(const std::string& message, ButtonList buttonInfos, std::function<void()> closeAction);
  // ShowWithCancel: a cancel button (localized "Cancel", or `cancelLabel`) on the left that
  // calls Close(), and `button` on the right.
  void ShowWithCancel(const std::string& message, ButtonElement button, std::function<void()> close);
  void ShowWithCancel(const std::string& message, ButtonElement button, const std::string& cancelLabel,
                      std::function<void()> close);
  // Close: closes the popup opened last, then opens the oldest queued message (one per call).
  void Close();
  // CloseAll: drops the queue and destroys every popup on the host at the end of the
  // frame, without close clips or close callbacks.
  void CloseAll();

  std::size_t QueuedCount() const { return popupQueue.size(); }
  CommonPopupComponent* CurrentPopup() const { return currentPopup.Get(); }

 private:
  CommonPopupComponent* CreatePopup();
  void OpenNew(const std::string& message, const ButtonList& buttonInfos, std::function<void()> closeAction);

  std::deque<PopupElement> popupQueue;
  engine::Ref<CommonPopupComponent> currentPopup;
};

}  // namespace game
