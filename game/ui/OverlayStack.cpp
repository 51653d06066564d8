#include "game/ui/OverlayStack.h"

#include <algorithm>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {
namespace {

struct Overlay {
  engine::Ref<engine::Component> owner;
  std::function<void()> close;
};

std::vector<Overlay>& Open() {
  static std::vector<Overlay> open;
  return open;
}

// Drops the entries whose owner is gone or hidden (a scene change takes them all).
void Sweep() {
  std::erase_if(Open(), [](const Overlay& o) {
    engine::Component* owner = o.owner.Get();
    return owner == nullptr || owner->IsDestroying() || !owner->GetGameObject().IsActiveInHierarchy();
  });
}

}  // namespace

void OverlayStack::Opened(engine::Component& owner, std::function<void()> close) {
  Closed(owner);
  Open().push_back({&owner, std::move(close)});
}

void OverlayStack::Closed(const engine::Component& owner) {
  const engine::ObjectId id = owner.InstanceId();
  std::erase_if(Open(), [id](const Overlay& o) { return o.owner.Id() == id; });
}

bool OverlayStack::AnyOpen() {
  Sweep();
  return !Open().empty();
}

bool OverlayStack::CloseTopmost() {
  Sweep();
  if (Open().empty()) return false;
  // A copy: the close action may open or close overlays.
  std::function<void()> close = Open().back().close;
  if (close) close();
  return true;
}

}  // namespace game
