#pragma once
// MoneyBar: the player's coins and diamonds, read from the game model every frame, so it
// follows every purchase, exchange and tap at once. A balance that changes gives its
// label a short pulse, so the player sees where the money went.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class MoneyBar : public engine::Component {
 public:
  // The bar as the shop and the money game place it ("Purchases/MoneyBar").
  static constexpr const char* kTemplatePath = "Purchases/MoneyBar";
  static constexpr float kPulseSeconds = 0.3f;
  static constexpr float kPulseScale = 1.25f;

  engine::Ref<engine::Text> coin;
  engine::Ref<engine::Text> diamond;

 protected:
  void Update() override;

 private:
  struct Pulse {
    std::string shown;
    float left = 0;  // seconds of pulse still to play
    bool seen = false;
  };
  static void Follow(engine::Text* label, const std::string& value, Pulse& pulse);

  Pulse coinPulse;
  Pulse diamondPulse;
};

}  // namespace game
