/*
 * Builds a bare image node with touches switched off and registers the builder under
 * kSimpleImagePath; no sprite is set, so whoever makes one supplies the picture.
 */
#include "game/ui/SimpleImage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "game/ui/UiFactory.h"

namespace game::ui {
namespace {

engine::GameObject* BuildSimpleImage(engine::GameObject* parent) {
  engine::GameObject* root = NewNode(parent, "SimpleImage", {}, {100, 100});
  root->AddComponent<engine::Image>()->SetRaycastTarget(false);
  return root;
}

}  // namespace

void RegisterSimpleImage() { engine::Templates::Register(kSimpleImagePath, BuildSimpleImage); }

}  // namespace game::ui
