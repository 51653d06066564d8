/*
 * Keeps the member list and enforces the single choice by calling SetIsOn(false) on members while
 * forcingOff_ is raised, which Toggle::Set reads to let the switch-off pass.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

// Builds a new list without the dead members, so a listener that registers or unregisters toggles
// does not change the list being looped over.
std::vector<Toggle*> ToggleGroup::Toggles() const {
  std::vector<Toggle*> live;
  for (const Ref<Toggle>& t : toggles_)
    if (Toggle* p = t.Get()) live.push_back(p);
  return live;
}

Toggle* ToggleGroup::ActiveToggle() const {
  for (Toggle* t : Toggles())
    if (t->IsOn()) return t;
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
  forcingOff_ = true;
  for (Toggle* t : Toggles()) t->SetIsOn(false);
  forcingOff_ = false;
}

void ToggleGroup::Register(Toggle* toggle) {
  Ref<Toggle> ref = toggle;
  if (std::find(toggles_.begin(), toggles_.end(), ref) == toggles_.end()) toggles_.push_back(ref);
}

void ToggleGroup::Unregister(Toggle* toggle) {
  Ref<Toggle> ref = toggle;
  std::erase(toggles_, ref);
}

void ToggleGroup::NotifyOn(Toggle* toggle) {
  forcingOff_ = true;
  for (Toggle* t : Toggles())
    if (t != toggle) t->SetIsOn(false);
  forcingOff_ = false;
}

}  // namespace engine
