/*
 * Holds one palette choice and hands its gender, item id and category to the callback when
 * pressed.
 */
#include "game/dressup/PalleteButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/HtmlColor.h"

namespace game {

// The handler reads the fields at press time, so Setup may run after Awake or again later.
void PalleteButton::Awake() {
  if (auto* button = GetComponent<engine::Button>()) button->onClick.AddPersistentListener([this] { Choose(); });
}

void PalleteButton::Setup(Gender gender, const std::string& id, const std::string& color,
                          const std::string& category, std::function<void(Gender, std::string, std::string)> action) {
  currentGender = gender;
  if (engine::Image* disc = icon.Get()) disc->SetColor(ParseHtmlColor(color).value_or(engine::Color{0.6f, 0.6f, 0.6f, 1}));
  spriteId = id;
  callback = std::move(action);
  itemCategory = category;
}

// Before Setup has supplied a callback, a press does nothing.
void PalleteButton::Choose() {
  if (callback) callback(currentGender, spriteId, itemCategory);
}

}  // namespace game
