/*
 * Gives each object a slot on construction and resolves ids back to pointers by comparing
 * generations. The destructor empties the slot and offers it for reuse, last freed first. Destroy
 * only marks the object, so its id still resolves until it is deleted.
 */
#include "engine/core/Object.h"

#include <vector>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

// The slot table behind ObjectId. Main thread only, like the objects themselves.
struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 0;
};

struct Registry {
  std::vector<Slot> slots{Slot{}};  // slot 0 stays empty so a default id never matches
  std::vector<std::uint32_t> freeSlots;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

Object::Object() {
  Registry& registry = TheRegistry();
  std::uint32_t index;
  if (!registry.freeSlots.empty()) {
    index = registry.freeSlots.back();
    registry.freeSlots.pop_back();
  } else {
    index = static_cast<std::uint32_t>(registry.slots.size());
    registry.slots.push_back({});
  }
  Slot& slot = registry.slots[index];
  slot.object = this;
  ++slot.generation;
  // After 4294967295 the counter wraps to 0, which Find rejects, so it moves on to 1.
  if (slot.generation == 0) slot.generation = 1;
  id_ = {index, slot.generation};
}

Object::~Object() {
  Registry& registry = TheRegistry();
  Slot& slot = registry.slots[id_.index];
  // The generation stays: id {3, 1} finds null now, and mismatches once slot 3 is reissued as {3,
  // 2}.
  slot.object = nullptr;
  registry.freeSlots.push_back(id_.index);
}

Object* Object::Find(ObjectId id) {
  const Registry& registry = TheRegistry();
  if (id.generation == 0 || id.index >= registry.slots.size()) return nullptr;
  const Slot& slot = registry.slots[id.index];
  return slot.generation == id.generation ? slot.object : nullptr;
}

void Object::Destroy(Object* object) {
  if (object == nullptr || object->destroying_) return;
  object->MarkDestroyed();
}

}  // namespace engine
