#pragma once
// Toggle: a switch that flips on click and shows its check graphic while on. Toggles in
// one ToggleGroup behave as radio buttons: turning one on turns the others off.

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
 public:
  UiEvent<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  // SetIsOn: changes the state and tells the listeners (only when it changes). In a group
  // that does not allow switching off, turning the only lit toggle off is refused.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  // The check mark: enabled exactly while the toggle is on.
  Graphic* CheckGraphic() const { return graphic_.Get(); }
  void SetCheckGraphic(Graphic* graphic);

  ToggleGroup* Group() const { return group_.Get(); }
  // SetGroup: joins (or with null leaves) a group; a lit toggle joining turns the others off.
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& data) override;

 protected:
  void OnDestroy() override;

 private:
  void Set(bool on, bool notify);
  void ShowCheck();

  Ref<Graphic> graphic_;
  Ref<ToggleGroup> group_;
  bool isOn_ = false;
};

}  // namespace engine
