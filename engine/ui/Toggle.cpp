/*
 * Both setters and the click end in Set, which stores the state, updates the graphic, has the
 * group turn the others off and then tells this toggle's listeners. The other members' listeners
 * therefore run first, even when this one was set without notifying.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  ToggleGroup* group = group_.Get();
  // While the group itself turns members off, forcingOff_ lifts this refusal; otherwise the old
  // choice could stay lit beside the new one.
  if (!on && group != nullptr && !group->allowSwitchOff && !group->forcingOff_ && group->ActiveToggle() == this) return;
  isOn_ = on;
  ShowCheck();
  if (on && group != nullptr) group->NotifyOn(this);
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
  graphic_ = graphic;
  ShowCheck();
}

void Toggle::ShowCheck() {
  if (Graphic* g = graphic_.Get()) g->SetEnabled(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get()) old->Unregister(this);
  group_ = group;
  if (group != nullptr) {
    group->Register(this);
    if (isOn_) group->NotifyOn(this);
  }
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnDestroy() {
  if (ToggleGroup* group = group_.Get()) group->Unregister(this);
}

}  // namespace engine
