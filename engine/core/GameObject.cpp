/*
 * Keeps the scene tree, in which an object is owned by one list: its parent's children_ or, for a
 * root, its scene's roots_. Moves go through Detach, which hands ownership out; the caller then
 * stores the object in its new list and sets parent_ or scene_ to match. Changes of activity end
 * in Lifecycle, which runs the hooks, while objects made during construction are noted with the
 * runtime instead.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {
  auto transform = std::make_unique<Transform>();
  transform->owner_ = this;
  // Lifecycle::Sync passes over components that are not driven, so the Transform gets no hooks.
  transform->driven_ = false;
  transform_ = transform.get();
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
  // Children first, then components, so no component outlives the objects below it.
  children_.clear();
  components_.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  Runtime& runtime = Runtime::Current();
  // The constructor is private, so make_unique cannot call it.
  std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
  GameObject* raw = object.get();
  if (parent != nullptr) {
    raw->parent_ = parent;
    parent->children_.push_back(std::move(object));
  } else {
    Scene& scene = runtime.SceneForNewRoots();
    raw->scene_ = &scene;
    scene.roots_.push_back(std::move(object));
  }
  if (runtime.IsConstructing()) runtime.NoteConstructed(raw);
  return raw;
}

Scene* GameObject::GetScene() const {
  const GameObject* root = this;
  while (root->parent_ != nullptr) root = root->parent_;
  return root->scene_;
}

std::string GameObject::Path() const {
  std::string path = name_;
  // Builds from the leaf up: "Button", then "Panel/Button", then "Canvas/Panel/Button".
  for (const GameObject* o = parent_; o != nullptr; o = o->parent_) path = o->name_ + "/" + path;
  return path;
}

bool GameObject::IsActiveInHierarchy() const {
  for (const GameObject* o = this; o != nullptr; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Compared before and after the switch: under an inactive parent the hierarchy state stays false
  // either way, so no hooks run.
  bool wasActive = IsActiveInHierarchy();
  activeSelf_ = active;
  if (wasActive != IsActiveInHierarchy()) Lifecycle::SyncTree(*this);
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)].get();
}

// The object must be in its parent's or scene's list, since the search is taken to succeed. The
// caller has to store the returned pointer, or the object is deleted with its whole subtree.
std::unique_ptr<GameObject> GameObject::Detach() {
  auto& siblings = parent_ != nullptr ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == this; });
  std::unique_ptr<GameObject> self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  scene_ = nullptr;
  return self;
}

void GameObject::SetParent(GameObject* parent) {
  if (parent == parent_) return;
  // Meeting this object on the way up from the new parent means the move would close a cycle.
  for (const GameObject* o = parent; o != nullptr; o = o->parent_) {
    if (o == this) {
      LogError("SetParent refused: '" + Path() + "' cannot go under its own descendant");
      return;
    }
  }
  // Both values are read before Detach, which clears the links they are found through.
  Scene* scene = GetScene();
  bool wasActive = IsActiveInHierarchy();
  std::unique_ptr<GameObject> self = Detach();
  if (parent != nullptr) {
    parent_ = parent;
    parent->children_.push_back(std::move(self));
  } else {
    scene_ = scene;
    scene->roots_.push_back(std::move(self));
  }
  transform_->Changed();
  if (wasActive != IsActiveInHierarchy()) Lifecycle::SyncTree(*this);
}

int GameObject::GetSiblingIndex() const {
  const auto& siblings = parent_ != nullptr ? parent_->children_ : scene_->roots_;
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  auto& siblings = parent_ != nullptr ? parent_->children_ : scene_->roots_;
  int from = GetSiblingIndex();
  // Out-of-range indices go to the nearest end: with four siblings, -5 becomes 0 and 99 becomes 3.
  int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (from == to || from < 0) return;
  std::unique_ptr<GameObject> self = std::move(siblings[static_cast<std::size_t>(from)]);
  siblings.erase(siblings.begin() + from);
  // The target counts places after the removal: moving A to 2 in A B C D leaves B C D, then gives
  // B C A D.
  siblings.insert(siblings.begin() + to, std::move(self));
  transform_->Changed();
}

// Takes one name per round: "Panel/Button" looks for Panel here, then for Button below it. Among
// children of the same name the first is taken and the others are not tried. An empty path returns
// this object.
GameObject* GameObject::FindChild(std::string_view path) const {
  const GameObject* current = this;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const GameObject* next = nullptr;
    for (const auto& child : current->children_) {
      if (child->name_ == part) {
        next = child.get();
        break;
      }
    }
    if (next == nullptr) return nullptr;
    current = next;
  }
  return const_cast<GameObject*>(current);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  // Set before Sync, which does nothing for a component without an owner.
  raw->owner_ = this;
  components_.push_back(std::move(component));
  Runtime& runtime = Runtime::Current();
  if (runtime.IsConstructing())
    runtime.NoteConstructed(this);
  else
    Lifecycle::Sync(*raw);
}

void GameObject::MarkDestroyed() {
  // Only marks and queues by id; the object stays in the tree for now.
  destroying_ = true;
  Runtime::Current().QueueDestroy(InstanceId());
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
  if (object == nullptr) return;
  GameObject* root = object;
  while (root->parent_ != nullptr) root = root->parent_;
  Scene& persistent = Runtime::Current().PersistentScene();
  // Activity does not depend on the scene, so moving a root needs no Lifecycle sync.
  if (root->scene_ == &persistent) return;
  std::unique_ptr<GameObject> self = root->Detach();
  root->scene_ = &persistent;
  persistent.roots_.push_back(std::move(self));
}

}  // namespace engine
