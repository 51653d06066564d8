#pragma once
// CommonPopupComponent: the message popup of the "Share/CommonPopup" template: a message
// and up to two text buttons (left and right, or one in the middle) plus its cross. A
// message that does not fit the window even at its smallest size makes the window taller,
// so no message is ever cut.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/BasePopup.h"
#include "game/ui/PopupElement.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class PopupButton;

class CommonPopupComponent : public BasePopup {
 public:
  static constexpr int LEFT = 0;
  static constexpr int MIDDLE = 1;
  static constexpr int RIGHT = 2;

  engine::Ref<engine::Text> dialogMessage;
  std::vector<engine::Ref<PopupButton>> buttons;  // left, middle, right
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::GameObject> badge;
  // The tallest the window grows, in canvas units: the canvas keeps a margin around it.
  static constexpr float kTallestWindow = 1700;

  // Open: lays out the buttons for the element count (2: left and right, 1: middle,
  // otherwise none), then plays the show clip; the message appears when it has ended.
  void Open(const std::string& message, const ButtonList& buttonInfos, std::function<void()> closeAction);
  void Open(const PopupElement& element);
  // Close: no button can be pressed again; then the close clip, closeCallback, destroy.
  void Close();
  // Reset: every slot hidden and wired to close this popup; the message empty.
  void Reset();

 protected:
  void Start() override;

 private:
  // FitWindowTo: grows the window (and moves its header and buttons apart) until `message`
  // fits the message box at the text's smallest size; the window's own size otherwise.
  void FitWindowTo(const std::string& message);
};

}  // namespace game
