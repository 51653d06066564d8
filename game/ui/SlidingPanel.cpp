#include "game/ui/SlidingPanel.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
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
  t.SetAnchors({0.5f, 0}, {0.5f, 0});
  t.SetPivot({0.5f, 0});
  t.SetSizeDelta({1080, height});
  t.SetAnchoredPosition({0, 0});
  return card;
}

}  // namespace game::ui
