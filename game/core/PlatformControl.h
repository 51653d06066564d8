#pragma once
// PlatformControl: hides a screen element that is not meant for the phone build. Only
// isAndroidOff has an effect; isPcOff is kept for the templates that set it.

#include "engine/core/Component.h"

namespace game {

class PlatformControl : public engine::Component {
 public:
  bool isPcOff = false;
  bool isAndroidOff = false;

 protected:
  void Start() override;
};

}  // namespace game
