/*
 * Turns a pointer position into a value, and the value into anchors. ValueAt gives the fraction of
 * the track under the pointer, SetNormalizedValue spreads it over the range, and Set clamps,
 * rounds, stores and notifies. UpdateVisuals goes the other way, from the stored value back to a
 * fraction that places the fill and the handle. Value changes all pass through Set, which keeps
 * the range and whole-number rules in one place.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {
bool Vertical(Slider::Direction d) { return d == Slider::Direction::BottomToTop || d == Slider::Direction::TopToBottom; }
bool Reversed(Slider::Direction d) { return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom; }
}  // namespace

void Slider::SetRange(float minValue, float maxValue) {
  if (minValue > maxValue) std::swap(minValue, maxValue);
  minValue_ = minValue;
  maxValue_ = maxValue;
  // The new bounds must be stored first, as Set clamps against them: a value of 8 in 0..10 becomes
  // 5 when the range turns into 0..5, and listeners hear of it.
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Set(value_, true);
}

void Slider::SetDirection(Slider::Direction direction) {
  direction_ = direction;
  UpdateVisuals();
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::Set(float value, bool notify) {
  // NaN would pass through the clamp, compare unequal to the old value and be stored.
  if (std::isnan(value)) return;
  value = std::clamp(value, minValue_, maxValue_);
  if (wholeNumbers_) {
    // Rounding must not leave the range: 2.5 in 0.5..2.5 is 2, not 3.
    float lowest = std::ceil(minValue_), highest = std::floor(maxValue_);
    // A range such as 0.2..0.8 holds no whole number (lowest 1, highest 0); the clamped value then
    // stays unrounded.
    value = lowest <= highest ? std::clamp(std::round(value), lowest, highest) : value;
  }
  // The same value can still need new anchors after a range change: 5 is halfway along 0..10 but a
  // quarter along 0..20.
  if (value == value_) {
    UpdateVisuals();
    return;
  }
  value_ = value;
  UpdateVisuals();
  // Listeners run last, so one that reads the slider finds the new value and anchors in place.
  if (notify) onValueChanged.Invoke(value_);
}

float Slider::NormalizedValue() const {
  if (maxValue_ - minValue_ <= 0) return 0;
  return (value_ - minValue_) / (maxValue_ - minValue_);
}

void Slider::SetNormalizedValue(float normalized) {
  Set(minValue_ + std::clamp(normalized, 0.0f, 1.0f) * (maxValue_ - minValue_), true);
}

void Slider::SetFillRect(Transform* fill) {
  fill_ = fill;
  UpdateVisuals();
}

void Slider::SetHandleRect(Transform* handle) {
  handle_ = handle;
  UpdateVisuals();
}

// Writes only the anchors on the sliding axis; the other axis keeps its own. With the value at
// 0.25, a reversed slider fills 0.75..1 and puts the handle at 0.75.
void Slider::UpdateVisuals() {
  const int axis = Vertical(direction_) ? 1 : 0;
  const bool reversed = Reversed(direction_);
  const float n = NormalizedValue();
  auto with = [axis](Vector2 v, float value) {
    (axis == 0 ? v.x : v.y) = value;
    return v;
  };
  if (Transform* fill = fill_.Get()) {
    Vector2 min = fill->AnchorMin(), max = fill->AnchorMax();
    if (reversed) {
      min = with(min, 1 - n);
      max = with(max, 1);
    } else {
      min = with(min, 0);
      max = with(max, n);
    }
    fill->SetAnchors(min, max);
  }
  if (Transform* handle = handle_.Get()) {
    float at = reversed ? 1 - n : n;
    handle->SetAnchors(with(handle->AnchorMin(), at), with(handle->AnchorMax(), at));
  }
}

float Slider::ValueAt(Vector2 canvasPoint) const {
  // The track is the handle's parent, else the fill's, else the slider itself.
  const Transform* track = &GetTransform();
  if (Transform* h = handle_.Get(); h != nullptr && h->Parent() != nullptr)
    track = h->Parent();
  else if (Transform* f = fill_.Get(); f != nullptr && f->Parent() != nullptr)
    track = f->Parent();
  Vector2 local = track->InverseTransformPoint(canvasPoint);
  Rect r = track->GetRect();
  // Measured from the rectangle's own origin, which need not be 0: on a track starting at -50 with
  // width 200, local x 0 gives 0.25. A track without length skips the division.
  float t = Vertical(direction_) ? (r.height > 0 ? (local.y - r.y) / r.height : 0) : (r.width > 0 ? (local.x - r.x) / r.width : 0);
  t = std::clamp(t, 0.0f, 1.0f);
  return Reversed(direction_) ? 1 - t : t;
}

void Slider::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  // The base call returns nothing, so its refusal has to be tested again here.
  if (!IsInteractable()) return;
  SetNormalizedValue(ValueAt(data.position));
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) {
  // A slider follows the finger from the first pixel.
  data.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& data) {
  // Asked on each move, since the slider may be disabled in the middle of a drag.
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  SetNormalizedValue(ValueAt(data.position));
}

}  // namespace engine
