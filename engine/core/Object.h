#pragma once
// Object: the base of game objects and components. Every object gets an ObjectId on
// creation; a handle (Ref<T>) keeps only the id, so it can tell when its target is gone.

#include <cstdint>
#include <string>

namespace engine {

class GameObject;
class Component;

// ObjectId: a slot index plus the slot's generation. A slot is reused only with a new
// generation, so an id of a destroyed object never finds the object that took its place.
struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 is never issued: a default id finds nothing
  friend bool operator==(ObjectId a, ObjectId b) { return a.index == b.index && a.generation == b.generation; }
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId InstanceId() const { return id_; }

  // Find: the live object with this id, or null once it has been destroyed.
  static Object* Find(ObjectId id);

  // Destroy: marks a game object (with its children) or a component for destruction at
  // the end of the current frame. Calling it again, or on null, does nothing. Until the
  // end of the frame the target still exists and handles still find it.
  static void Destroy(Object* object);

  // IsDestroying: Destroy was called; the object goes at the end of the frame.
  bool IsDestroying() const { return destroying_; }

 protected:
  virtual void MarkDestroyed() = 0;
  bool destroying_ = false;

 private:
  ObjectId id_;
};

}  // namespace engine
