/*
 * Turns raw input into handler calls on UI objects. Each held pointer has an entry in `pointers_`
 * from down to up: the press raycasts and settles who takes the press and who would take a drag,
 * moves may turn the press into a drag, and the release sends up, click, drop and end of drag in
 * that order. Releases are also noted per frame, for code that asks later in the same frame. Text
 * and key events skip the raycast and go to the single text receiver.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// The nearest active, enabled component with handler H from `object` up; null when none.
template <class H>
std::pair<GameObject*, H*> FindHandler(GameObject* object) {
  // Starts with the object itself, and a null object simply gives a null pair. If one object has
  // several matching components, the first in its list is returned.
  for (GameObject* o = object; o != nullptr; o = o->GetParent()) {
    for (const auto& c : o->Components()) {
      if (auto* h = dynamic_cast<H*>(c.get()); h != nullptr && c->IsActiveAndEnabled()) return {o, h};
    }
  }
  return {nullptr, nullptr};
}

// Send: calls `call` on every enabled H of exactly this object (not its parents).
template <class H, class F>
bool Send(GameObject* object, const char* hook, F&& call) {
  if (object == nullptr) return false;
  bool sent = false;
  // Targets are gathered before any handler runs, so a handler that adds or removes components
  // does not disturb the scan of the list.
  std::vector<Component*> targets;
  for (const auto& c : object->Components())
    if (dynamic_cast<H*>(c.get()) != nullptr && c->IsActiveAndEnabled()) targets.push_back(c.get());
  for (Component* c : targets) {
    sent = true;
    Lifecycle::Guard(*c, hook, [&] { call(*dynamic_cast<H*>(c)); });
  }
  return sent;
}

// Bubble: sends to the nearest object that handles H. Returns that object.
template <class H, class F>
GameObject* Bubble(GameObject* hit, const char* hook, F&& call) {
  // With no handler up the tree the target is null, Send does nothing and the caller gets null.
  GameObject* target = FindHandler<H>(hit).first;
  Send<H>(target, hook, call);
  return target;
}

}  // namespace

EventSystem& EventSystem::Current() { return UiSystem::Current().Events(); }

// Walks everything instead of stopping at the first match, since each later hit replaces the
// earlier one. `ignore` leaves out that object and its whole subtree.
GameObject* EventSystem::Raycast(Vector2 point, const GameObject* ignore) const {
  GameObject* hit = nullptr;
  CanvasRenderer::Walk(Runtime::Current(), [&](const UiNode& node) {
    if (node.graphic == nullptr || !node.blocksRaycasts || !node.graphic->IsRaycastTarget()) return;
    if (ignore != nullptr)
      for (const GameObject* o = node.object; o != nullptr; o = o->GetParent())
        if (o == ignore) return;
    // What a mask cuts away cannot be touched either.
    if (node.clip && !node.clip->Contains(point)) return;
    // Takes the point into the object's own space, so a rotated or scaled graphic is tested
    // against its plain rectangle.
    Vector2 local = node.world.Inverse().Apply(point);
    if (node.graphic->HitTest(local, node.rect)) hit = node.object;  // later in the walk is drawn on top
  });
  return hit;
}

// `hitObject` is set at the press and PointerMove leaves it alone, so this asks what the held
// pointers went down on, not what they are over now.
bool EventSystem::IsPointerDownOnObject() const {
  for (const auto& [id, data] : pointers_)
    if (data.hitObject.Get() != nullptr) return true;
  return false;
}

const EventSystem::PointerRelease* EventSystem::ReleaseThisFrame(int id) const {
  // The list is cleared only by the first release of a later frame, so the frame number is what
  // hides old entries.
  if (releasesFrame_ != Time::FrameCount()) return nullptr;
  for (const PointerRelease& release : releases_)
    if (release.pointerId == id) return &release;
  return nullptr;
}

bool EventSystem::DidReleasePressWidget(int id) const {
  const PointerRelease* release = ReleaseThisFrame(id);
  return release != nullptr && (release->pressedWidget || release->clicked);
}

void EventSystem::SetTextReceiver(TextInputReceiver* receiver, Component* owner) {
  // Setting the same receiver again must not make it lose focus.
  if (receiver == receiver_) return;
  TextInputReceiver* old = TextReceiver();
  // The new receiver is in place before the old one is told. If the old one then calls
  // ClearTextReceiver on itself, the check there fails and the new one stays.
  receiver_ = receiver;
  receiverOwner_ = owner;
  if (old != nullptr) old->OnFocusLost();
}

void EventSystem::ClearTextReceiver(TextInputReceiver* receiver) {
  if (receiver_ != receiver) return;
  receiver_ = nullptr;
  receiverOwner_.Reset();
}

// `receiver_` is a raw pointer; the owner reference tells whether it may still be used, so every
// use goes through here.
TextInputReceiver* EventSystem::TextReceiver() const { return receiverOwner_.Get() != nullptr ? receiver_ : nullptr; }

void EventSystem::HandleEvent(const InputEvent& event, Vector2 position, float pixelsPerUnit) {
  // A scale of zero or less is ignored and the last good one is kept for the drag threshold.
  if (pixelsPerUnit > 0) pixelsPerUnit_ = pixelsPerUnit;
  switch (event.type) {
    case InputEventType::PointerDown:
      PointerDown(event.pointerId, position);
      break;
    case InputEventType::PointerMove:
      PointerMove(event.pointerId, position);
      break;
    case InputEventType::PointerUp:
      PointerUp(event.pointerId, position);
      break;
    case InputEventType::TextInput:
      if (TextInputReceiver* r = TextReceiver()) r->OnTextInput(event.text);
      break;
    case InputEventType::TextEditing:
      if (TextInputReceiver* r = TextReceiver()) r->OnTextEditing(event.text, event.editCursor);
      break;
    case InputEventType::Key:
      if (TextInputReceiver* r = TextReceiver()) r->OnEditKey(event.key);
      break;
    default:
      break;
  }
}

void EventSystem::PointerDown(int id, Vector2 position) {
  if (pointers_.count(id) != 0) PointerUp(id, position);  // a lost release: finish the old press first
  PointerEventData& data = pointers_[id];
  data = PointerEventData{};
  data.pointerId = id;
  data.position = position;
  data.pressPosition = position;
  data.eligibleForClick = true;
  GameObject* hit = Raycast(position);
  data.hitObject = hit;

  // A press elsewhere ends text editing.
  if (TextInputReceiver* r = TextReceiver()) {
    auto* owner = receiverOwner_.Get();
    bool onReceiver = false;
    // A press on a child of the receiver's object counts as a press on the receiver, so editing
    // goes on.
    for (GameObject* o = hit; o != nullptr && owner != nullptr; o = o->GetParent())
      if (o == &owner->GetGameObject()) onReceiver = true;
    if (!onReceiver) {
      // Cleared before the callback, so a receiver set from within OnFocusLost is not wiped out.
      receiver_ = nullptr;
      receiverOwner_.Reset();
      r->OnFocusLost();
    }
  }
  // The pointer stays in the map without a press or drag target: its moves do nothing, and its
  // release is still noted.
  if (hit == nullptr) return;

  GameObject* press = Bubble<PointerDownHandler>(hit, "OnPointerDown", [&](PointerDownHandler& h) { h.OnPointerDown(data); });
  // A widget that handles only clicks takes the press too; otherwise it could never match as the
  // click target in PointerUp.
  if (press == nullptr) press = FindHandler<PointerClickHandler>(hit).first;
  data.pointerPress = press;
  data.pressTaken = press != nullptr;
  // Looked up apart from the press, so the two can differ: with a button inside a scrolling list,
  // the button takes the press and the list the drag.
  GameObject* drag = FindHandler<DragHandler>(hit).first;
  data.pointerDrag = drag;
  if (drag != nullptr)
    Send<InitializePotentialDragHandler>(drag, "OnInitializePotentialDrag",
                                         [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::PointerMove(int id, Vector2 position) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;  // hovering: nothing listens to it
  PointerEventData& data = it->second;
  data.delta = position - data.position;
  data.position = position;
  GameObject* drag = data.pointerDrag.Get();
  if (drag == nullptr) return;
  if (!data.dragging) {
    // The threshold is in pixels and positions are in canvas units: at 2 pixels per unit the
    // pointer must travel half as many units as the constant has pixels.
    float threshold = kDragThresholdPixels / (pixelsPerUnit_ > 0 ? pixelsPerUnit_ : 1.0f);
    if (data.useDragThreshold && (position - data.pressPosition).Length() < threshold) return;
    Send<BeginDragHandler>(drag, "OnBeginDrag", [&](BeginDragHandler& h) { h.OnBeginDrag(data); });
    data.dragging = true;
    // The press turns into a drag: the pressed widget is released without a click.
    if (GameObject* press = data.pointerPress.Get(); press != nullptr && press != drag)
      Send<PointerUpHandler>(press, "OnPointerUp", [&](PointerUpHandler& h) { h.OnPointerUp(data); });
    // Forgetting the press keeps PointerUp from sending it a second OnPointerUp. An object that is
    // both pressed and dragged keeps its press and hears of the release when it really comes.
    if (data.pointerPress.Get() != drag) data.pointerPress.Reset();
    data.eligibleForClick = false;
  }
  // The move that starts the drag also gets here, so OnBeginDrag is followed at once by a first
  // OnDrag.
  Send<DragHandler>(drag, "OnDrag", [&](DragHandler& h) { h.OnDrag(data); });
}

void EventSystem::PointerUp(int id, Vector2 position) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  // Copied and erased before any handler runs, so handlers find the pointer already up and the
  // data does not depend on the map.
  PointerEventData data = it->second;
  pointers_.erase(it);
  data.delta = position - data.position;
  data.position = position;
  GameObject* hit = Raycast(position);
  GameObject* press = data.pointerPress.Get();
  if (press != nullptr) Send<PointerUpHandler>(press, "OnPointerUp", [&](PointerUpHandler& h) { h.OnPointerUp(data); });
  // Searched after OnPointerUp, so a widget disabled by that call is not clicked.
  GameObject* clickTarget = FindHandler<PointerClickHandler>(hit).first;
  // Compares the objects that handle the event, not the graphics hit: pressing a button's label
  // and releasing on its background is still a click.
  const bool clicks = press != nullptr && press == clickTarget && data.eligibleForClick;
  // Noted before the click runs: a click that changes the scene still counts as one.
  if (releasesFrame_ != Time::FrameCount()) {
    // Only the first release of a frame clears the list, so several fingers lifted in one frame
    // are all kept.
    releases_.clear();
    releasesFrame_ = Time::FrameCount();
  }
  releases_.push_back({id, data.pressTaken, clicks});
  if (clicks) Send<PointerClickHandler>(press, "OnPointerClick", [&](PointerClickHandler& h) { h.OnPointerClick(data); });
  if (data.dragging) {
    // The dragged object usually sits under the finger that carries it: the drop goes to
    // what lies beneath it.
    GameObject* below = Raycast(position, data.pointerDrag.Get());
    // The drop comes before the end of the drag, so OnDrop runs while the dragged object has not
    // yet been told to finish.
    Bubble<DropHandler>(below, "OnDrop", [&](DropHandler& h) { h.OnDrop(data); });
    // Fetched again, because the click or drop handlers may have done away with the dragged
    // object.
    if (GameObject* drag = data.pointerDrag.Get())
      Send<EndDragHandler>(drag, "OnEndDrag", [&](EndDragHandler& h) { h.OnEndDrag(data); });
  }
}

}  // namespace engine
