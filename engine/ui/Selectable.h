#pragma once
// Selectable: the base of widgets that can be pressed (Button, Toggle, Slider,
// InputField). It knows whether it is interactable (its own switch and every CanvasGroup
// above it) and tints its target graphic for the normal, pressed and disabled states.
// A widget that is not interactable ignores every pointer event but still stops the
// event from reaching its parents, as a greyed-out button on a panel should.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  enum class Transition { None, ColorTint };
  struct ColorBlock {
    Color normal{1, 1, 1, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
  };

  // IsInteractable: its own switch, and no CanvasGroup above with interactable off.
  bool IsInteractable() const;
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);

  Transition GetTransition() const { return transition_; }
  void SetTransition(Transition transition);
  const ColorBlock& Colors() const { return colors_; }
  void SetColors(const ColorBlock& colors);
  // The graphic the transition tints; by default the object's own graphic, found on Awake.
  Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
  void SetTargetGraphic(Graphic* graphic);

  bool IsPressed() const { return pressed_; }

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  // ApplyTransition: sets the target's tint for the current state.
  void ApplyTransition();

 private:
  Ref<Graphic> targetGraphic_;
  ColorBlock colors_;
  Transition transition_ = Transition::ColorTint;
  bool interactable_ = true;
  bool pressed_ = false;
  bool targetChosen_ = false;
};

}  // namespace engine
