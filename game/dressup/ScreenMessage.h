#pragma once
// ScreenMessage: tells the player something on the dress-up and photo screens — a card
// over the screen with the text and a close button, made in the current scene and gone
// with it. A second message replaces the text of the one showing.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class ScreenMessage : public engine::Component {
 public:
  static constexpr const char* kObjectName = "ScreenMessage";

  // Show: the message card with `text`; returns the card's component.
  static ScreenMessage* Show(const std::string& text);
  // ShowWithCancel: the card with a cancel button on the left and an action button on the
  // right; the action runs without closing the card.
  static ScreenMessage* ShowWithCancel(const std::string& text, const std::string& actionLabel,
                                       const std::string& cancelLabel, std::function<void()> action);
  // Current: the card showing in the current scene, or null.
  static ScreenMessage* Current();

  const std::string& MessageText() const;
  void Close();

  engine::Ref<engine::Text> label;
  std::function<void()> action;
};

}  // namespace game
