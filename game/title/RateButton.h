#pragma once
// RateButton: a rate button outside the rating popup: the review bonus and the store
// page, with nothing remembered.

#include "engine/core/Component.h"

namespace game {

class RateButton : public engine::Component {
 public:
  void OnRate();
};

}  // namespace game
