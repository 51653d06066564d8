#pragma once
// Transform: where an object sits relative to its parent. Every object has one, and it is
// always a rectangle transform in UI terms: anchors and a pivot place a rectangle inside
// the parent's rectangle (RectTransform is the same class).
//
// Local position is the pivot relative to the parent's pivot, in canvas units, y up.
// Anchored position is the pivot relative to the anchor reference point; the engine keeps
// the anchored position when the parent resizes, as UI layout expects.
// Rotation is Euler degrees applied z, then x, then y; x and y turn the object in depth,
// drawn as an orthographic projection (a y of 180 mirrors it).

#include <array>

#include "engine/core/Affine2.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform : public Component {
 public:
  // The canvas every root object is laid out in: reference units, origin bottom-left.
  static constexpr float kCanvasWidth = 1080.0f;
  static constexpr float kCanvasHeight = 1920.0f;

  Vector2 AnchorMin() const { return anchorMin_; }
  Vector2 AnchorMax() const { return anchorMax_; }
  Vector2 Pivot() const { return pivot_; }
  Vector2 SizeDelta() const { return sizeDelta_; }
  Vector2 AnchoredPosition() const { return anchored_; }
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  // SetPivot: moves the rectangle around the pivot; the pivot's position stays.
  void SetPivot(Vector2 v);
  void SetSizeDelta(Vector2 v);
  void SetAnchoredPosition(Vector2 v);
  // Stretch: anchors at the parent's corners with the given insets (left, bottom, right, top).
  void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
  // SetSize: the rectangle's size, whatever the anchors.
  void SetSize(Vector2 size);

  Vector3 LocalPosition() const;
  void SetLocalPosition(Vector3 p);
  Vector3 LocalEulerAngles() const { return euler_; }
  void SetLocalEulerAngles(Vector3 degrees);
  Vector3 LocalScale() const { return scale_; }
  void SetLocalScale(Vector3 s);

  // GetRect: the rectangle in the object's own space (origin at the pivot).
  Rect GetRect() const;
  // ParentRect: the parent's rectangle in the parent's space; the canvas for roots.
  Rect ParentRect() const;

  // The same, given the parent's rectangle (tree walks pass it down instead of asking).
  Rect GetRectIn(const Rect& parentRect) const;
  Affine2 LocalMatrixIn(const Rect& parentRect) const;

  // LocalMatrix: own space to parent space. WorldMatrix: own space to canvas units.
  Affine2 LocalMatrix() const;
  Affine2 WorldMatrix() const;

  Vector2 WorldPosition() const;  // the pivot in canvas units
  void SetWorldPosition(Vector2 p);
  // WorldRotationZ: the sum of z rotations up the tree (x and y tilts left out).
  float WorldRotationZ() const;
  void SetWorldRotationZ(float degrees);
  Vector2 LossyScale() const;

  Vector2 TransformPoint(Vector2 local) const { return WorldMatrix().Apply(local); }
  Vector2 InverseTransformPoint(Vector2 world) const { return WorldMatrix().Inverse().Apply(world); }
  // WorldCorners: bottom-left, top-left, top-right, bottom-right in canvas units.
  std::array<Vector2, 4> WorldCorners() const;

  Transform* Parent() const;
  int ChildCount() const;
  Transform* GetChild(int index) const;
  // Find: a descendant by a path of child names ("Panel/Button"); null when none.
  Transform* Find(std::string_view path) const;
  void SetParent(Transform* parent);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();

  // Version: grows with every change of placement, so caches can tell they are stale.
  unsigned Version() const { return version_; }

 protected:
  friend class GameObject;
  void MarkDestroyed() override;  // refused: a transform goes with its object

 private:
  Vector2 AnchorReference() const { return AnchorReferenceIn(ParentRect()); }
  Vector2 AnchorReferenceIn(const Rect& p) const;
  void Changed() { ++version_; }

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};
  Vector2 anchored_;
  float z_ = 0;
  Vector3 euler_;
  Vector3 scale_{1, 1, 1};
  unsigned version_ = 0;
};

using RectTransform = Transform;

}  // namespace engine
