#pragma once
// Singleton<T>: the lazily made, scene-surviving instance of a component class.
//
//   GameModel& model = *engine::Singleton<GameModel>::Instance("GameModel");
//
// On first use, under a lock of its own, a hidden object named `objectName` is made in the
// scene that survives scene loads, the component is attached, and the instance is stored
// BEFORE the component's Awake runs, so code reached from Awake that asks for the instance
// gets the one under construction (the lock is recursive for that reason). Awake runs at
// once, even inside a scene builder. When the object was destroyed (a runtime of a test
// ended), the next call makes a new one.

#include <memory>
#include <mutex>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace engine {

template <class T>
class Singleton {
 public:
  static T* Instance(const std::string& objectName) {
    std::lock_guard lock(Mutex());
    if (T* existing = Stored().Get()) return existing;
    Runtime::ImmediateScope immediate(Runtime::Current());
    GameObject* object = GameObject::Create(objectName);
    object->hideFlags = HideFlags::HideAndDontSave;
    GameObject::DontDestroyOnLoad(object);
    auto component = std::make_unique<T>();
    Stored() = component.get();
    return object->AddComponent(std::move(component));
  }
  // Exists: an instance was made and still lives; never makes one.
  static bool Exists() {
    std::lock_guard lock(Mutex());
    return Stored().Get() != nullptr;
  }

 private:
  static std::recursive_mutex& Mutex() {
    static std::recursive_mutex mutex;
    return mutex;
  }
  static Ref<T>& Stored() {
    static Ref<T> instance;
    return instance;
  }
};

}  // namespace engine
