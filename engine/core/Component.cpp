/*
 * Forwards a component's requests: name and transform come from the owning object, enable changes
 * go to Lifecycle, routines and destruction to the current Runtime.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Lifecycle.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {

Transform& Component::GetTransform() const { return owner_->GetTransform(); }

const std::string& Component::GetName() const { return owner_->GetName(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The new value is stored first because Sync receives just the component, not the flag.
  Lifecycle::Sync(*this);
}

// The null test precedes the call, so a component without an owner reports false.
bool Component::IsActiveAndEnabled() const { return enabled_ && owner_ != nullptr && owner_->IsActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) { return Runtime::Current().StartRoutine(*this, std::move(routine)); }

void Component::StopRoutine(RoutineHandle handle) { Runtime::Current().StopRoutine(*this, handle); }

void Component::StopAllRoutines() { Runtime::Current().StopRoutinesOf(*this); }

std::string Component::TypeName() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter; on failure the
  // mangled name is returned instead.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

void Component::MarkDestroyed() {
  destroying_ = true;
  Runtime::Current().QueueDestroy(InstanceId());
}

}  // namespace engine
