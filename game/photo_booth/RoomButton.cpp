#include "game/photo_booth/RoomButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "game/core/ExtensionMethods.h"

namespace game {
namespace {

void RemoveAll(std::string& text, const std::string& part) {
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

std::string Trimmed(const std::string& text) {
  const char* space = " \t\r\n";
  const std::size_t first = text.find_first_not_of(space);
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

}  // namespace

std::string RoomButton::CleanName(std::string name) {
  RemoveAll(name, "_trim");
  RemoveAll(name, "(Clone)");
  return Trimmed(name);
}

void RoomButton::Awake() {
  icon = GetGameObject().GetComponent<engine::Image>();
  AddOnlyOneClickListener(GetGameObject().GetComponent<engine::Button>(), [this] {
    if (!clickAction) return;
    // Cleared first: the action closes the panel, and a second tap must not hand it out again.
    auto action = std::move(clickAction);
    clickAction = nullptr;
    action(trimmedAlphaSprite);
  });
}

void RoomButton::SetContent(const std::shared_ptr<engine::Sprite>& spriteIcon,
                            std::function<void(const std::shared_ptr<engine::Sprite>&)> action) {
  clickAction = std::move(action);
  if (spriteIcon == nullptr) return;
  trimmedAlphaSprite = TrimAlpha(spriteIcon);
  const std::string name = CleanName(spriteIcon->name);
  trimmedAlphaSprite->name = name;
  GetGameObject().SetName(name);
  // The list may be filled while the panel is still hidden, before this entry woke up.
  if (icon.Get() == nullptr) icon = GetGameObject().GetComponent<engine::Image>();
  engine::Image* image = icon.Get();
  if (image != nullptr) {
    image->SetSprite(trimmedAlphaSprite);
    image->SetPreserveAspect(true);
  }
  // The drawn part, fitted to the entry's height when taller, plus the room between entries.
  engine::Vector2 size = trimmedAlphaSprite->size;
  if (size.y > kEntryHeight) size.x = size.x / size.y * kEntryHeight;
  const engine::Vector2 entry{size.x + spaceBetweenDressItemInPanel, kEntryHeight};
  GetTransform().SetSizeDelta(entry);
  if (auto* layout = GetGameObject().GetComponent<engine::LayoutElement>()) {
    layout->preferredWidth = entry.x;
    layout->preferredHeight = entry.y;
  }
}

}  // namespace game
