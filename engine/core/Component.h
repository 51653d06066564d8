#pragma once
// Component: behaviour attached to a GameObject. The engine calls the lifecycle hooks;
// an override never needs to call the base version.
//
//   Awake      once, when the component first exists on an active object
//   OnEnable   each time it becomes active and enabled
//   Start      once, before its first Update
//   Update     every frame while active and enabled
//   LateUpdate every frame after routines (animation and audio use it)
//   OnDisable  each time it stops being active and enabled
//   OnDestroy  once, when it is destroyed (only if Awake ran)
//
// An exception escaping a hook is caught by the engine, logged with the object and the
// component, and the frame goes on.

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Transform;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject& GetGameObject() const { return *owner_; }
  Transform& GetTransform() const;
  // The owning object's name.
  const std::string& GetName() const;

  bool IsEnabled() const { return enabled_; }
  // SetEnabled: turns Update and the enable hooks on or off; routines keep running.
  void SetEnabled(bool enabled);
  // IsActiveAndEnabled: enabled and its object active in the hierarchy.
  bool IsActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  // StartRoutine: runs the routine now up to its first wait, then once per frame as its
  // waits allow. The routine belongs to this component: it stops when the component is
  // destroyed or its object deactivated. On an inactive object it is refused (logged)
  // and the returned handle is empty.
  RoutineHandle StartRoutine(Routine routine);
  // StopRoutine: stops one routine of this component; an unknown or finished handle is
  // ignored. StopAllRoutines stops every routine this component started.
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // TypeName: the class name, for logs ("engine::Button").
  std::string TypeName() const;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Override to refuse the component's removal (Transform).
  void MarkDestroyed() override;

 private:
  friend class GameObject;
  friend class Lifecycle;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool driven_ = true;         // false for the Transform, which has no hooks
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}
}  // namespace engine
