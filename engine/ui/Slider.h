#pragma once
// Slider: a value between minValue and maxValue, set by pressing or dragging along the
// slider's track. The fill rectangle stretches from the start to the value and the handle
// sits at the value (both by their anchors, inside their parents).

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Slider : public Selectable, public InitializePotentialDragHandler, public DragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  UiEvent<float> onValueChanged;

  float MinValue() const { return minValue_; }
  float MaxValue() const { return maxValue_; }
  // SetRange: the bounds (swapped when given the wrong way round); the value is kept inside.
  void SetRange(float minValue, float maxValue);
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool whole);
  Direction GetDirection() const { return direction_; }
  void SetDirection(Direction direction);

  float Value() const { return value_; }
  // SetValue: clamped to the range (and rounded for whole numbers); listeners hear of it
  // only when the value changes.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // NormalizedValue: 0 at the minimum, 1 at the maximum.
  float NormalizedValue() const;
  void SetNormalizedValue(float normalized);

  Transform* FillRect() const { return fill_.Get(); }
  void SetFillRect(Transform* fill);
  Transform* HandleRect() const { return handle_.Get(); }
  void SetHandleRect(Transform* handle);

  void OnPointerDown(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

 private:
  void Set(float value, bool notify);
  void UpdateVisuals();
  // ValueAt: the normalized value under a canvas point, measured along the track.
  float ValueAt(Vector2 canvasPoint) const;

  Ref<Transform> fill_;
  Ref<Transform> handle_;
  Direction direction_ = Direction::LeftToRight;
  float minValue_ = 0;
  float maxValue_ = 1;
  float value_ = 0;
  bool wholeNumbers_ = false;
};

}  // namespace engine
