/*
 * Polls both balances every frame and rewrites a label only when its text differs from the one
 * last shown. A change starts a pulse that begins large and shrinks back.
 */
#include "game/shop/MoneyBar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/model/MainGameModel.h"

namespace game {

void MoneyBar::Update() {
  MainGameModel* model = MainGameModel::TryInstance();
  if (model == nullptr) return;
  Follow(coin.Get(), model->CurrentCoins(), coinPulse);
  Follow(diamond.Get(), model->CurrentDiamonds(), diamondPulse);
}

void MoneyBar::Follow(engine::Text* label, const std::string& value, Pulse& pulse) {
  if (label == nullptr) return;
  if (value != pulse.shown) {
    // The first reading is no change; every later one pulses.
    if (pulse.seen) pulse.left = kPulseSeconds;
    pulse.seen = true;
    pulse.shown = value;
    label->SetText(value);
  }
  if (pulse.left <= 0) return;
  pulse.left = std::max(0.0f, pulse.left - engine::Time::UnscaledDeltaTime());
  // Falls in a straight line: 1.25 with 0.3 s left, 1.125 with 0.15 s, exactly 1 at zero, which
  // restores the normal size.
  const float grow = 1 + (kPulseScale - 1) * (pulse.left / kPulseSeconds);
  label->GetTransform().SetLocalScale({grow, grow, 1});
}

}  // namespace game
