#pragma once
// PopupElement: a message waiting in the common popup's queue.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/ui/ButtonElement.h"

namespace game {

// No list at all (nullopt) means the single localized "Close" button; an empty list means
// no text button, only the popup's cross.
using ButtonList = std::optional<std::vector<ButtonElement>>;

struct PopupElement {
  ButtonList ButtonElements;
  std::string Message;
  std::function<void()> CloseCallback;

  PopupElement(std::string message, ButtonList buttonElements, std::function<void()> action)
      : ButtonElements(std::move(buttonElements)), Message(std::move(message)), CloseCallback(std::move(action)) {}
};

}  // namespace game
