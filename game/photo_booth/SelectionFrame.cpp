/*
 * Draws an outline from four bars and keeps it on its target. Create builds the bars and places
 * the frame once; LateUpdate then copies the target's size, place and turn, and corrects the bar
 * width for the parent's scale. Target and frame must share a parent, because local values are
 * copied between them.
 */
#include "game/photo_booth/SelectionFrame.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/ui/UiFactory.h"

namespace game {

engine::GameObject* SelectionFrame::Create(engine::GameObject* parent, engine::GameObject* target) {
  engine::GameObject* frame = engine::GameObject::Create("SelectionFrame", parent);
  auto* follow = frame->AddComponent<SelectionFrame>();
  follow->target = target;
  // Four bars along the edges, anchored to them, so they keep their width at any size.
  struct Edge {
    const char* name;
    engine::Vector2 min, max, pivot, size;
  };
  const float w = kLineWidth;
  // Each pivot puts its bar just outside the edge. Top and bottom are 2 * w longer than the frame,
  // which closes the corners: around content 300 wide they are 316 long.
  for (const Edge& e : {Edge{"Top", {0, 1}, {1, 1}, {0.5f, 0}, {2 * w, w}}, Edge{"Bottom", {0, 0}, {1, 0}, {0.5f, 1}, {2 * w, w}},
                        Edge{"Left", {0, 0}, {0, 1}, {1, 0.5f}, {w, 0}}, Edge{"Right", {1, 0}, {1, 1}, {0, 0.5f}, {w, 0}}}) {
    engine::Image* bar = ui::NewImage(frame, e.name, "white", {}, {1, 1});
    bar->SetColor(ui::kPink);
    engine::Transform& t = bar->GetTransform();
    t.SetAnchors(e.min, e.max);
    t.SetPivot(e.pivot);
    t.SetSizeDelta(e.size);
    t.SetAnchoredPosition({0, 0});
  }
  // Places the frame at once, so it is right before its first own update.
  follow->LateUpdate();
  return frame;
}

void SelectionFrame::LateUpdate() {
  engine::GameObject* followed = target.Get();
  if (followed == nullptr) return;
  const engine::Transform& content = followed->GetTransform();
  engine::Transform& t = GetTransform();
  const engine::Vector3 scale = content.LocalScale();
  const engine::Rect rect = content.GetRect();
  // The frame is not scaled itself, so its lines keep their width at any size.
  const engine::Vector2 size{rect.width * std::fabs(scale.x), rect.height * std::fabs(scale.y)};
  if (t.SizeDelta().x != size.x || t.SizeDelta().y != size.y) t.SetSizeDelta(size);
  const engine::Vector3 at = content.LocalPosition();
  if (t.LocalPosition().x != at.x || t.LocalPosition().y != at.y) t.SetLocalPosition({at.x, at.y, 0});
  const engine::Vector3 turn = content.LocalEulerAngles();
  if (t.LocalEulerAngles().z != turn.z) t.SetLocalEulerAngles({0, 0, turn.z});
  // The placed object's own scale (the slider's) would thicken or thin the lines: undo it.
  const engine::Transform* placed = t.Parent();
  const float rootScale = placed != nullptr ? std::fabs(placed->LocalScale().x) : 1.0f;
  // At a parent scale of 2 the bars are set to 4 and still show as 8. A scale of 0.01 or less
  // counts as 1, which avoids dividing by almost nothing.
  const float w = kLineWidth / (rootScale > 0.01f ? rootScale : 1.0f);
  for (int i = 0; i < t.ChildCount() && i < 4; ++i) {
    engine::Transform* bar = t.GetChild(i);
    // Relies on the order in Create: children 0 and 1 are Top and Bottom, 2 and 3 the sides.
    const engine::Vector2 line = i < 2 ? engine::Vector2{2 * w, w} : engine::Vector2{w, 0};
    if (bar->SizeDelta().x != line.x || bar->SizeDelta().y != line.y) bar->SetSizeDelta(line);
  }
}

}  // namespace game
