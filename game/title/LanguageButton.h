#pragma once
// LanguageButton: one language of the language popup ("LanguagePopup/LanguageButton");
// pressing it switches the game to that language and builds the scene anew.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/localization/DisplayLanguage.h"

namespace engine {
class GameObject;
}

namespace game {

class LanguageButton : public engine::Component {
 public:
  DisplayLanguage lang = DisplayLanguage::ENGLISH;
  // Shown on the button of the language the game is in now; set on the template.
  engine::Ref<engine::GameObject> currentMark;

  // Setup: names the language in itself ("English", "日本語", ...) on the first label, so
  // a player stranded in a language they cannot read still finds theirs; the current
  // language carries the mark.
  void Setup(DisplayLanguage l);
  // OnClick: that language becomes current and is kept for the next start
  // (LocalizeTerms::SelectLanguage), the house ads speak it, and the active scene is
  // loaded again (the scene history is left as it is).
  void OnClick();
};

}  // namespace game
