#pragma once
// ButtonElement: one button of a message popup: its caption, and what pressing it does.

#include <any>
#include <functional>
#include <string>
#include <utility>

namespace game {

struct ButtonElement {
  // Gets the element's Param when the button is pressed.
  using CallBackFunctionDelegate = std::function<void(const std::any& param)>;

  CallBackFunctionDelegate Callback;  // may be empty: the button then closes its popup
  std::string Label;
  std::any Param;

  ButtonElement() = default;
  ButtonElement(std::string buttonLabel, CallBackFunctionDelegate callbackFunction, std::any param = {})
      : Callback(std::move(callbackFunction)), Label(std::move(buttonLabel)), Param(std::move(param)) {}
};

}  // namespace game
