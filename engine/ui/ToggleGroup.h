#pragma once
// ToggleGroup: the toggles that act as one choice. With allowSwitchOff false, one of them
// stays on once one has been turned on.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  // ActiveToggle: the first lit member, or null.
  Toggle* ActiveToggle() const;
  bool AnyTogglesOn() const { return ActiveToggle() != nullptr; }
  // SetAllTogglesOff: every member off (telling their listeners), even when switching off
  // is not allowed.
  void SetAllTogglesOff();
  std::vector<Toggle*> Toggles() const;

 private:
  friend class Toggle;
  void Register(Toggle* toggle);
  void Unregister(Toggle* toggle);
  // NotifyOn: `toggle` turned on; every other member turns off.
  void NotifyOn(Toggle* toggle);

  std::vector<Ref<Toggle>> toggles_;
  bool forcingOff_ = false;
};

}  // namespace engine
