#pragma once
// ExchangeMoneyPopup: trades coins for diamonds and back at the game model's fixed rates
// ("Purchases/ExhangeMoneyPopup"). It stays open after each exchange and shows the result
// of the last press; the money game opens it.

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "game/ui/BasePopup.h"

namespace engine {
class Text;
}

namespace game {

class ExchangeMoneyPopup : public BasePopup {
 public:
  // The template path and the popup's object name keep their old spelling: scripts and
  // tests name the popup by them.
  static constexpr const char* kTemplatePath = "Purchases/ExhangeMoneyPopup";
  static constexpr const char* kObjectName = "ExhangeMoneyPopup";

  engine::Ref<engine::Text> coin;
  engine::Ref<engine::Text> dia;
  engine::Ref<engine::Text> status;
  engine::Ref<engine::Text> coinButtonLabel;
  engine::Ref<engine::Text> diaButtonLabel;

  // Show: the popup with the rates and captions; closeCallback runs once it has closed.
  static ExchangeMoneyPopup* Show(std::function<void()> closeCallback);
  // OnForDia: buys diamonds with coins. OnForCoin: buys coins with diamonds.
  void OnForDia();
  void OnForCoin();

 private:
  // Exchange: one step; a step whose save failed is also told above the popup with its
  // cause, which the small status line has no room for.
  void Exchange(const std::string& desiredType);
};

}  // namespace game
