#pragma once
// Lifecycle: the engine side of component hooks. Keeps each component's Awake/OnEnable/
// OnDisable state in step with its object's activity, and wraps every call into game code
// so that an escaping exception is logged with the object and the component.
// Internal to the engine.

#include <exception>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

class Lifecycle {
 public:
  // Sync: Awake, OnEnable or OnDisable as the component's state now requires.
  static void Sync(Component& component);
  // SyncTree: Sync for every component of the object and its descendants.
  static void SyncTree(GameObject& root);
  static void RunStart(Component& component);
  static void RunUpdate(Component& component);
  static void RunLateUpdate(Component& component);
  // DestroyHooks: OnDisable (when enabled) and OnDestroy (when awoken) of every component
  // of the subtree; the caller then frees the objects.
  static void DestroyHooks(GameObject& root);
  static void DestroyHooks(Component& component);

  static bool IsDriven(const Component& c) { return c.driven_; }
  static bool IsStarted(const Component& c) { return c.started_; }
  static bool IsRunning(const Component& c) { return c.enableCalled_; }

  // Guard: runs `call`, logging an exception that escapes it as coming from `component`'s
  // `hook`. Returns false when it threw.
  template <class F>
  static bool Guard(const Component& component, std::string_view hook, F&& call) {
    try {
      call();
      return true;
    } catch (const std::exception& error) {
      LogFailure(component, hook, error.what());
    } catch (...) {
      LogFailure(component, hook, "unknown exception");
    }
    return false;
  }
  static void LogFailure(const Component& component, std::string_view hook, std::string_view what);
};

}  // namespace engine
