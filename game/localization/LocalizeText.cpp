#include "game/localization/LocalizeText.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizeTerms.h"

namespace game {

void LocalizeText::Awake() {
  if (lastDisplayText.empty()) return;
  try {
    key = LocalizeTerms::GetTermKeyByText(lastDisplayText);
    UpdateChange();
  } catch (const std::exception&) {
    // A term that cannot be read leaves the template's text, which is still readable.
  }
}

void LocalizeText::UpdateChange() {
  auto* label = GetGameObject().GetComponent<engine::Text>();
  if (label == nullptr) return;
  label->SetText(LocalizeTerms::Instance().GetByKey(key));
  lastDisplayText = std::string(TermKeyName(key));
}

}  // namespace game
