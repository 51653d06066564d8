/*
 * Builds a sliding panel from the outside in: the root with its clips, a card on that root, then a
 * scrolling row on the card. Each function returns the object that the next one takes as its
 * parent. Nothing is played or hidden here; that is left to the caller.
 */
#include "game/ui/SlidingPanel.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/UiFactory.h"

namespace game::ui {

engine::GameObject* NewSlidingPanelRoot(engine::GameObject* parent, const std::string& name) {
  engine::GameObject* holder = NewStretched(parent, name + "Holder");
  holder->GetTransform().SetPivot({0.5f, 0.5f});
  engine::GameObject* root = NewStretched(holder, name);
  // While the panel is open only it takes taps: the screen's buttons behind it do not.
  auto* modal = root->AddComponent<engine::Image>();
  modal->SetColor({1, 1, 1, 0});
  auto* player = root->AddComponent<engine::Animation>();
  player->AddLibraryClips({"SlideUp", "SlideDown"});
  return root;
}

engine::GameObject* NewPanelCard(engine::GameObject* root, float height) {
  engine::Image* face = NewImage(root, "Panel", "panel", {}, {1080, height});
  face->SetRaycastTarget(true);
  engine::GameObject* card = &face->GetGameObject();
  engine::Transform& t = card->GetTransform();
  // Anchors and pivot both sit at the bottom centre, so position zero rests the card's lower edge
  // on the root's bottom edge at any height: a 600 high card covers 0 to 600.
  t.SetAnchors({0.5f, 0}, {0.5f, 0});
  t.SetPivot({0.5f, 0});
  t.SetSizeDelta({1080, height});
  t.SetAnchoredPosition({0, 0});
  return card;
}

engine::ScrollRect* NewPanelRow(engine::GameObject* card, const std::string& name, float height, float spacing) {
  engine::ScrollRect* scroll = NewScrollView(card, name, {0, -50}, {1040, height}, false, spacing);
  auto* row = scroll->content.Get()->GetGameObject().GetComponent<engine::HorizontalLayoutGroup>();
  row->padding = {16, 16, 0, 0};
  row->childAlignment = engine::TextAnchor::MiddleLeft;
  return scroll;
}

}  // namespace game::ui
