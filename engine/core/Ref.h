#pragma once
// Ref<T>: a handle to a game object or component that knows when its target is gone.
//
//   Ref<Image> icon = image;            // keep across frames
//   if (Image* p = icon.Get()) { ... }  // null once the image was destroyed
//
// A Ref does not own or keep alive its target. Main thread only.

#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: a null handle reads naturally as nullptr
  Ref(T* target) {        // NOLINT: implicit, so handles are assigned like pointers
    if (target != nullptr) id_ = target->InstanceId();
  }
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}  // NOLINT

  // Get: the target, or null when it was destroyed or the handle is empty.
  T* Get() const {
    Object* object = Object::Find(id_);
    return object != nullptr ? static_cast<T*>(object) : nullptr;
  }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  ObjectId Id() const { return id_; }
  void Reset() { id_ = {}; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.id_ == b.id_; }

 private:
  ObjectId id_;
};

}  // namespace engine
