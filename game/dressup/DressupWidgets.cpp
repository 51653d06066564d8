/*
 * Builds interface nodes in layers: each node starts as a sized, positioned box under its parent,
 * an image puts a sprite on such a box, and a button puts a press action on such an image. Text
 * goes straight onto a box. No state is kept between calls; the caller gets the new object, or the
 * text component for a label.
 */
#include "game/dressup/DressupWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SpriteModel.h"

namespace game::widgets {

engine::GameObject* MakeBox(engine::GameObject* parent, const std::string& name, engine::Vector2 size,
                            engine::Vector2 position) {
  engine::GameObject* box = engine::GameObject::Create(name, parent);
  box->GetTransform().SetSizeDelta(size);
  box->GetTransform().SetAnchoredPosition(position);
  return box;
}

engine::GameObject* MakeImage(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                              engine::Vector2 position, engine::Vector2 fallbackSize) {
  engine::GameObject* object = MakeBox(parent, name, fallbackSize, position);
  auto* image = object->AddComponent<engine::Image>();
  // When no sprite is found the image component stays, so the node keeps the fallback size, 150 by
  // 150 for a button.
  if (auto found = SpriteModel::Instance().GetUISpriteByName(sprite)) {
    image->SetSprite(found);
    image->SetNativeSize();
  }
  return object;
}

engine::GameObject* MakeButton(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                               engine::Vector2 position, std::function<void()> action) {
  engine::GameObject* object = MakeImage(parent, name, sprite, position, {150, 150});
  auto* button = object->AddComponent<engine::Button>();
  // An empty action adds no listener, since calling an empty std::function throws.
  if (action) button->onClick.AddPersistentListener(std::move(action));
  return object;
}

engine::Text* MakeLabel(engine::GameObject* parent, const std::string& name, const std::string& text, int size,
                        engine::Vector2 position, engine::Vector2 box) {
  engine::GameObject* object = MakeBox(parent, name, box, position);
  auto* label = object->AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetBold(true);
  label->SetColor(kInk);
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  // Lets a press reach what lies under the text, such as a button it names.
  label->SetRaycastTarget(false);
  return label;
}

}  // namespace game::widgets
