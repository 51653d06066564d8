#pragma once
// LayoutRebuilder: brings layout groups and size fitters up to date. Fitters size their
// objects children first (a fitted list knows the size of its fitted entries), then
// groups place their children parents first (a child group lays out in the size its
// parent gave it); the two passes run twice so that sizes that depend on a width given
// from above (wrapped text, a flexible grid) settle.

namespace engine {

class GameObject;
class Scene;
class Transform;

class LayoutRebuilder {
 public:
  // ForceRebuildLayoutImmediate: lays out the subtree of `root` (itself included) now,
  // so sizes and normalized scroll positions read right after are correct.
  static void ForceRebuildLayoutImmediate(Transform& root);
  // RebuildAll: every active object of the scene (the frame loop calls it).
  static void RebuildAll(Scene& scene);

 private:
  static void Rebuild(GameObject& root);
};

}  // namespace engine
