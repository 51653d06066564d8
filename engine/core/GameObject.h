#pragma once
// GameObject: a node of the scene tree. It owns its children and its components; the
// first component is always its Transform. Objects are made with Create and removed with
// Object::Destroy (deferred to the end of the frame), never with new/delete.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class Scene;
class Transform;

enum class HideFlags { None, HideAndDontSave };

class GameObject final : public Object {
 public:
  // Create: a new active object named `name`. With a parent it becomes the parent's last
  // child; without one, a root of the scene being built or else of the active scene.
  // The returned pointer is owned by the tree; keep a Ref across frames.
  static GameObject* Create(std::string name, GameObject* parent = nullptr);

  ~GameObject() override;

  const std::string& GetName() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Transform& GetTransform() const { return *transform_; }
  Scene* GetScene() const;
  // Path: names from the root down, "Canvas/Panel/Button" (logs, the automation driver).
  std::string Path() const;

  // SetActive: the object's own switch. Children are active in the hierarchy only while
  // every ancestor is active. Enable and disable hooks run as activity changes.
  void SetActive(bool active);
  bool IsActiveSelf() const { return activeSelf_; }
  bool IsActiveInHierarchy() const;

  GameObject* GetParent() const { return parent_; }
  // SetParent: moves the object (keeping its local placement) to be the last child of
  // `parent`, or a root of its scene for null. Refused (logged) when `parent` is the
  // object itself or one of its descendants.
  void SetParent(GameObject* parent);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  // FindChild: a descendant by a path of child names ("Panel/Button"); null when none.
  GameObject* FindChild(std::string_view path) const;

  // AddComponent: attaches a new component. Awake and OnEnable run at once when the object
  // is active (after the whole tree is built when inside a template or scene builder).
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  // AddComponent: attaches a component made by the caller (taking ownership), as above.
  template <class T>
  T* AddComponent(std::unique_ptr<T> component) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  // GetComponent: the first component of type T (or derived from it), or null.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    return found;
  }
  // GetComponentInChildren: this object first, then descendants depth first. Inactive
  // objects are skipped unless `includeInactive`.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !IsActiveInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }
  // GetComponentInParent: this object first, then its ancestors.
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }

  // DontDestroyOnLoad: moves the object's root to the scene that survives scene loads.
  static void DontDestroyOnLoad(GameObject* object);

  HideFlags hideFlags = HideFlags::None;

 protected:
  void MarkDestroyed() override;

 private:
  friend class Scene;
  friend class Lifecycle;
  friend class Runtime;
  friend class Component;

  explicit GameObject(std::string name);
  void Attach(std::unique_ptr<Component> component);
  std::unique_ptr<GameObject> Detach();  // from parent or scene
  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !IsActiveInHierarchy()) return;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    for (const auto& child : children_) child->CollectInChildren(found, includeInactive);
  }

  std::string name_;
  bool activeSelf_ = true;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;  // set on roots only
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
};

}  // namespace engine
