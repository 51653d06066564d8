/*
 * Keeps one tint on the target graphic in step with the widget's own switch, the CanvasGroups
 * around it and whether a pointer holds it down. Setters, pointer events and the per-frame Update
 * lead to ApplyTransition, which works the colour out afresh from the current state. A graphic
 * that is given up as target, or whose widget is disabled, gets plain white back.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRoles.h"

namespace engine {

bool Selectable::IsInteractable() const {
  // The walk below starts at the widget's own object, so a CanvasGroup beside it counts too; a
  // disabled group is passed over.
  if (!interactable_) return false;
  // Asked every frame by every widget: walk the components in place, no lists.
  for (const GameObject* o = &GetGameObject(); o != nullptr; o = o->GetParent())
    for (const auto& c : o->Components())
      if ((ComponentRoles::Of(*c) & ComponentRoles::kCanvasGroup) != 0 && c->IsEnabled() &&
          !static_cast<const CanvasGroup*>(c.get())->interactable)
        return false;
  return true;
}

void Selectable::SetInteractable(bool interactable) {
  if (interactable == interactable_) return;
  interactable_ = interactable;
  // Dropping the press here means that switching the widget on again, finger still down, shows the
  // normal colour.
  if (!interactable_) pressed_ = false;
  ApplyTransition();
}

void Selectable::SetTransition(Transition transition) {
  transition_ = transition;
  // ApplyTransition does nothing for None, so without this reset the last tint would stay.
  if (transition_ == Transition::None)
    if (Graphic* g = targetGraphic_.Get()) g->SetTransitionTint({1, 1, 1, 1});
  ApplyTransition();
}

void Selectable::SetColors(const ColorBlock& colors) {
  colors_ = colors;
  ApplyTransition();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  if (Graphic* old = targetGraphic_.Get(); old != nullptr && old != graphic) old->SetTransitionTint({1, 1, 1, 1});
  targetGraphic_ = graphic;
  // Null counts as a choice too: the lookup of the object's own graphic is then off for good.
  targetChosen_ = true;
  ApplyTransition();
}

void Selectable::Awake() {
  if (!targetChosen_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyTransition(); }

void Selectable::OnDisable() {
  pressed_ = false;
  if (Graphic* g = targetGraphic_.Get()) g->SetTransitionTint({1, 1, 1, 1});
}

// A CanvasGroup above can change interactability at any time without telling us.
void Selectable::Update() { ApplyTransition(); }

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  ApplyTransition();
}

void Selectable::OnPointerUp(PointerEventData&) {
  // Not gated by IsInteractable: a group switched off during the press would otherwise leave
  // pressed_ set.
  pressed_ = false;
  ApplyTransition();
}

void Selectable::ApplyTransition() {
  if (transition_ != Transition::ColorTint) return;
  // A factory may add the graphic after the widget: pick it up then.
  if (!targetChosen_ && !targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
  Graphic* g = targetGraphic_.Get();
  if (g == nullptr) return;
  if (!IsInteractable())
    g->SetTransitionTint(colors_.disabled);
  else
    g->SetTransitionTint(pressed_ ? colors_.pressed : colors_.normal);
}

}  // namespace engine
