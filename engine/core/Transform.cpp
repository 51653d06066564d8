/*
 * Turns anchors, pivot, size delta and anchored position into rectangles and matrices, computed
 * afresh on each request. Rectangles resolve from the root down, since each needs its parent's,
 * and world matrices chain local ones the same way. Setters for local position, world position and
 * size convert their input back into the stored fields, using the parent as it is at that moment.
 * The hierarchy itself lives in the game objects, so the tree methods only forward to them.
 */
#include "engine/core/Transform.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
}

void Transform::SetAnchorMin(Vector2 v) {
  // Like the other setters, this leaves the version alone when the value is equal, so caches stay
  // valid. A real change bumps only this transform's version, not its children's.
  if (anchorMin_ == v) return;
  anchorMin_ = v;
  Changed();
}

void Transform::SetAnchorMax(Vector2 v) {
  if (anchorMax_ == v) return;
  anchorMax_ = v;
  Changed();
}

void Transform::SetAnchors(Vector2 min, Vector2 max) {
  SetAnchorMin(min);
  SetAnchorMax(max);
}

void Transform::SetPivot(Vector2 v) {
  if (pivot_ == v) return;
  pivot_ = v;
  Changed();
}

void Transform::SetSizeDelta(Vector2 v) {
  if (sizeDelta_ == v) return;
  sizeDelta_ = v;
  Changed();
}

void Transform::SetAnchoredPosition(Vector2 v) {
  if (anchored_ == v) return;
  anchored_ = v;
  Changed();
}

void Transform::Stretch(float left, float bottom, float right, float top) {
  SetAnchors({0, 0}, {1, 1});
  Vector2 sizeDelta{-(left + right), -(bottom + top)};
  SetSizeDelta(sizeDelta);
  // The anchored position depends on the current pivot, so with insets the pivot must be set
  // first. With left 10, right 30 and pivot 0.5, the size delta is -40 and the anchored x is 10 -
  // 20 = -10. In a parent 100 wide the pivot lands at 40 and the rectangle spans 10 to 70.
  SetAnchoredPosition(Vector2{left, bottom} + sizeDelta * pivot_);
}

void Transform::SetSize(Vector2 size) {
  Rect parent = ParentRect();
  Vector2 anchorSpan{parent.width * (anchorMax_.x - anchorMin_.x), parent.height * (anchorMax_.y - anchorMin_.y)};
  // Anchors spanning a 1080 wide parent need a size delta of -580 to give a width of 500. With
  // such anchors the size changes again when the parent resizes.
  SetSizeDelta(size - anchorSpan);
}

Rect Transform::ParentRect() const {
  if (Transform* parent = Parent()) return parent->GetRect();
  return {0, 0, kCanvasWidth, kCanvasHeight};
}

Vector2 Transform::AnchorReferenceIn(const Rect& p) const {
  Vector2 min{p.x + p.width * anchorMin_.x, p.y + p.height * anchorMin_.y};
  Vector2 max{p.x + p.width * anchorMax_.x, p.y + p.height * anchorMax_.y};
  // The pivot also picks the point between the anchors. A parent 200 wide with a central pivot
  // starts at x -100, so anchors 0 to 1 with pivot 0.25 give -50.
  return min + (max - min) * pivot_;
}

Rect Transform::GetRect() const { return GetRectIn(ParentRect()); }

Rect Transform::GetRectIn(const Rect& p) const {
  float width = p.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
  float height = p.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
  // Only the parent's size matters here, because the result is measured from this object's own
  // pivot: width 100 with pivot 0.25 runs from -25 to 75.
  return {-pivot_.x * width, -pivot_.y * height, width, height};
}

Vector3 Transform::LocalPosition() const {
  Vector2 p = AnchorReference() + anchored_;
  return {p.x, p.y, z_};
}

void Transform::SetLocalPosition(Vector3 p) {
  // Only the anchored form is stored, so a later change of anchors, pivot or parent size can move
  // the local position.
  Vector2 anchored = p.XY() - AnchorReference();
  if (anchored == anchored_ && p.z == z_) return;
  anchored_ = anchored;
  z_ = p.z;
  Changed();
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
  if (euler_ == degrees) return;
  euler_ = degrees;
  Changed();
}

void Transform::SetLocalScale(Vector3 s) {
  if (scale_ == s) return;
  scale_ = s;
  Changed();
}

Affine2 Transform::LocalMatrix() const { return LocalMatrixIn(ParentRect()); }

Affine2 Transform::LocalMatrixIn(const Rect& parentRect) const {
  float cx = std::cos(euler_.x * kDegToRad), sx = std::sin(euler_.x * kDegToRad);
  float cy = std::cos(euler_.y * kDegToRad), sy = std::sin(euler_.y * kDegToRad);
  float cz = std::cos(euler_.z * kDegToRad), sz = std::sin(euler_.z * kDegToRad);
  // The upper-left of Ry * Rx * Rz: rotating about z, then x, then y, seen from the front.
  float m00 = cy * cz + sy * sx * sz;
  float m01 = -cy * sz + sy * sx * cz;
  float m10 = cx * sz;
  float m11 = cx * cz;
  Vector2 p = AnchorReferenceIn(parentRect) + anchored_;
  // Scale multiplies whole columns, so it acts before rotation. A y turn of 60 degrees alone makes
  // m00 0.5, drawing the object at half width. Neither z position nor z scale enters the flat
  // result.
  return {m00 * scale_.x, m10 * scale_.x, m01 * scale_.y, m11 * scale_.y, p.x, p.y};
}

Affine2 Transform::WorldMatrix() const {
  // The parent's matrix goes on the left so that a point passes through the local matrix first.
  if (Transform* parent = Parent()) return parent->WorldMatrix() * LocalMatrix();
  return LocalMatrix();
}

Vector2 Transform::WorldPosition() const {
  Affine2 m = WorldMatrix();
  return {m.tx, m.ty};
}

void Transform::SetWorldPosition(Vector2 p) {
  Vector2 local = p;
  if (Transform* parent = Parent()) local = parent->InverseTransformPoint(p);
  SetLocalPosition({local.x, local.y, z_});
}

float Transform::WorldRotationZ() const {
  float total = 0;
  for (const Transform* t = this; t != nullptr; t = t->Parent()) total += t->euler_.z;
  return total;
}

void Transform::SetWorldRotationZ(float degrees) {
  float parentRotation = Parent() != nullptr ? Parent()->WorldRotationZ() : 0.0f;
  // With parents adding up to 30 degrees, asking for 90 stores 60.
  SetLocalEulerAngles({euler_.x, euler_.y, degrees - parentRotation});
}

Vector2 Transform::LossyScale() const {
  Vector2 s{1, 1};
  // Rotation is ignored, so under a turned child and an uneven parent scale this is not the drawn
  // size along each axis.
  for (const Transform* t = this; t != nullptr; t = t->Parent()) s = s * Vector2{t->scale_.x, t->scale_.y};
  return s;
}

std::array<Vector2, 4> Transform::WorldCorners() const {
  Affine2 m = WorldMatrix();
  Rect r = GetRect();
  return {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.height}), m.Apply({r.x + r.width, r.y + r.height}),
          m.Apply({r.x + r.width, r.y})};
}

Transform* Transform::Parent() const {
  GameObject* parent = GetGameObject().GetParent();
  return parent != nullptr ? &parent->GetTransform() : nullptr;
}

int Transform::ChildCount() const { return GetGameObject().ChildCount(); }

Transform* Transform::GetChild(int index) const {
  GameObject* child = GetGameObject().GetChild(index);
  return child != nullptr ? &child->GetTransform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
  GameObject* found = GetGameObject().FindChild(path);
  return found != nullptr ? &found->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent) { GetGameObject().SetParent(parent != nullptr ? &parent->GetGameObject() : nullptr); }

int Transform::GetSiblingIndex() const { return GetGameObject().GetSiblingIndex(); }
void Transform::SetSiblingIndex(int index) { GetGameObject().SetSiblingIndex(index); }
// The parent's child count is one past its last index. A root has no parent to count, so it passes
// a very large index instead.
void Transform::SetAsLastSibling() { GetGameObject().SetSiblingIndex(GetGameObject().GetParent() != nullptr ? GetGameObject().GetParent()->ChildCount() : 1 << 30); }
void Transform::SetAsFirstSibling() { GetGameObject().SetSiblingIndex(0); }

void Transform::MarkDestroyed() { LogError("a Transform cannot be destroyed on its own; destroy its object"); }

}  // namespace engine
