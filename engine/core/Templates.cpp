/*
 * Keeps one process-wide, mutex-guarded map from path to factory and builds object trees from it.
 * Registering stores or replaces a factory; instantiating copies it out, releases the lock and
 * runs it between the runtime's BeginConstruction and EndConstruction. A failed build is discarded
 * before that bracket closes.
 */
#include "engine/core/Templates.h"

#include <exception>
#include <map>
#include <memory>
#include <mutex>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

struct Registry {
  std::mutex mutex;
  std::map<std::string, Templates::Factory> factories;
};

Registry& TheRegistry() {
  // Made on the first call, so registering from another file's static initialiser works in any
  // link order.
  static Registry registry;
  return registry;
}

// SameBuilder: the same function, or a callable of the same type (a lambda's code is its type).
bool SameBuilder(const Templates::Factory& a, const Templates::Factory& b) {
  if (a.target_type() != b.target_type()) return false;
  using Function = GameObject* (*)(GameObject*);
  const Function* first = a.target<Function>();
  const Function* second = b.target<Function>();
  // Two plain functions share one pointer type, so their addresses decide; for lambdas both
  // targets are null and the equal type suffices, even if captured values differ.
  return first == nullptr || second == nullptr || *first == *second;
}

}  // namespace

void Templates::Register(const std::string& path, Factory factory) {
  Registry& registry = TheRegistry();
  bool replaced = false;
  {
    std::lock_guard lock(registry.mutex);
    Factory& slot = registry.factories[path];
    // Must precede the move below, which overwrites the old factory; a first registration finds an
    // empty slot and never warns.
    replaced = slot && !SameBuilder(slot, factory);
    slot = std::move(factory);
  }
  if (replaced) LogWarning("template '" + path + "' registered again with another builder");
}

bool Templates::Has(const std::string& path) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  return registry.factories.count(path) != 0;
}

GameObject* Templates::Instantiate(const std::string& path, GameObject* parent) {
  // A copy, so the factory runs unlocked: it may instantiate or register other templates, which
  // would deadlock on this non-recursive mutex.
  Factory factory;
  {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    auto it = registry.factories.find(path);
    if (it != registry.factories.end()) factory = it->second;
  }
  if (!factory) {
    LogError("no template at '" + path + "'");
    return nullptr;
  }
  Runtime& runtime = Runtime::Current();
  // What the factory adds lands after these: the parent's children, or the scene's roots.
  Scene& scene = runtime.SceneForNewRoots();
  const std::size_t before = parent != nullptr ? parent->Children().size() : scene.Roots().size();
  Ref<GameObject> parentRef = parent;

  GameObject* root = nullptr;
  std::string failure;
  runtime.BeginConstruction();
  try {
    root = factory(parent);
    if (root == nullptr) failure = "the factory returned no object";
  } catch (const std::exception& error) {
    failure = error.what();
  } catch (...) {
    failure = "unknown exception";
  }
  if (!failure.empty()) {
    LogError("exception while building template '" + path + "': " + failure);
    GameObject* owner = parentRef.Get();
    runtime.DiscardUnbuilt(owner, owner != nullptr ? nullptr : &scene, before);
    root = nullptr;
  }
  runtime.EndConstruction();
  return root;
}

}  // namespace engine
