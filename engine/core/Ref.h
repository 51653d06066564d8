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
    if (target != nullptr) {
      id_ = target->InstanceId();
      target_ = target;
    }
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}  // NOLINT

  // Get: the target, or null when it was destroyed or the handle is empty. The pointer
  // is kept beside the id and handed out only while the id still finds a live object, so
  // Get works where T is only declared (a header holding a Ref to a screen's component).
  T* Get() const { return Object::Find(id_) != nullptr ? target_ : nullptr; }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Object::Find(id_) != nullptr; }
  ObjectId Id() const { return id_; }
  void Reset() {
    id_ = {};
    target_ = nullptr;
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.id_ == b.id_; }

 private:
  ObjectId id_;
  T* target_ = nullptr;
};

}  // namespace engine
