#pragma once
// OptionButton: opens the options popup.

#include "engine/core/Component.h"

namespace game {

class OptionButton : public engine::Component {
 public:
  static void OnOption();
};

}  // namespace game
