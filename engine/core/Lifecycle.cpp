/*
 * Drives component hooks from a few flags kept on each component. Sync compares what the flags say
 * has run with what the object's activity now requires, and calls the hooks that close the gap.
 * The Run methods rely on the same flags, so Start waits for OnEnable and the updates wait for
 * Start. Hooks go through Guard, so one that throws does not stop the others.
 */
#include "engine/core/Lifecycle.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

// Lists the tree breadth first, parents before children; out must start empty. The loop goes by
// index because push_back may reallocate the list it is walking.
void CollectTree(GameObject& root, std::vector<GameObject*>& out) {
  out.push_back(&root);
  for (std::size_t i = 0; i < out.size(); ++i)
    for (const auto& child : out[i]->Children()) out.push_back(child.get());
}

}  // namespace

void Lifecycle::LogFailure(const Component& component, std::string_view hook, std::string_view what) {
  std::string message = "exception in ";
  message += hook;
  message += " of ";
  message += component.TypeName();
  message += " on '";
  message += component.GetGameObject().Path();
  message += "': ";
  message += what;
  LogError(message);
}

void Lifecycle::Sync(Component& c) {
  if (!c.driven_ || c.owner_ == nullptr) return;
  Runtime& runtime = Runtime::Current();
  if (runtime.IsConstructing()) return;
  bool objectActive = c.owner_->IsActiveInHierarchy();
  if (objectActive && !c.awoken_) {
    // The flag is set before the hook, so a nested Sync does not run it again and one that throws
    // is not retried.
    c.awoken_ = true;
    Guard(c, "Awake", [&] { c.Awake(); });
    objectActive = c.owner_->IsActiveInHierarchy();  // Awake may deactivate its own object
  }
  bool shouldRun = objectActive && c.enabled_ && c.awoken_;
  if (shouldRun && !c.enableCalled_) {
    c.enableCalled_ = true;
    Guard(c, "OnEnable", [&] { c.OnEnable(); });
  } else if (!shouldRun && c.enableCalled_) {
    c.enableCalled_ = false;
    Guard(c, "OnDisable", [&] { c.OnDisable(); });
  }
  // Depends on the object, not on enabled_: disabling just the component leaves its routines
  // running here.
  if (!c.owner_->IsActiveInHierarchy()) runtime.StopRoutinesOf(c);
}

void Lifecycle::SyncTree(GameObject& root) {
  std::vector<GameObject*> objects;
  CollectTree(root, objects);
  // Hooks may add components or children, so they run over a copy of the lists.
  std::vector<Component*> components;
  for (GameObject* object : objects)
    for (const auto& c : object->Components()) components.push_back(c.get());
  for (Component* c : components) Sync(*c);
}

void Lifecycle::RunStart(Component& c) {
  if (c.started_ || !c.enableCalled_) return;
  c.started_ = true;
  Guard(c, "Start", [&] { c.Start(); });
}

void Lifecycle::RunUpdate(Component& c) {
  if (!c.started_ || !c.enableCalled_) return;
  Guard(c, "Update", [&] { c.Update(); });
}

void Lifecycle::RunLateUpdate(Component& c) {
  if (!c.started_ || !c.enableCalled_) return;
  Guard(c, "LateUpdate", [&] { c.LateUpdate(); });
}

void Lifecycle::DestroyHooks(Component& c) {
  if (!c.driven_) return;
  Runtime::Current().StopRoutinesOf(c);
  if (c.enableCalled_) {
    c.enableCalled_ = false;
    Guard(c, "OnDisable", [&] { c.OnDisable(); });
  }
  if (c.awoken_) {
    // Clearing the flag makes a second call do nothing; a component that never awoke gets no
    // OnDestroy.
    c.awoken_ = false;
    Guard(c, "OnDestroy", [&] { c.OnDestroy(); });
  }
}

void Lifecycle::DestroyHooks(GameObject& root) {
  std::vector<GameObject*> objects;
  CollectTree(root, objects);
  // The whole subtree is marked before the first hook runs, so hooks see the same state on every
  // object.
  for (GameObject* object : objects) object->destroying_ = true;
  std::vector<Component*> components;
  for (GameObject* object : objects)
    for (const auto& c : object->Components()) components.push_back(c.get());
  // A separate pass, so that components across the subtree get OnDisable before the first
  // OnDestroy.
  for (Component* c : components) {
    if (!c->enableCalled_) continue;
    Runtime::Current().StopRoutinesOf(*c);
    c->enableCalled_ = false;
    Guard(*c, "OnDisable", [&] { c->OnDisable(); });
  }
  for (Component* c : components) DestroyHooks(*c);
}

}  // namespace engine
