#pragma once
// LanguageButton: one language of the language popup ("LanguagePopup/LanguageButton");
// pressing it switches the game to that language and builds the scene anew.

#include "engine/core/Component.h"
#include "game/localization/DisplayLanguage.h"

namespace game {

class LanguageButton : public engine::Component {
 public:
  DisplayLanguage lang = DisplayLanguage::ENGLISH;

  // Setup: names the language, in the language shown now, on the first label.
  void Setup(DisplayLanguage l);
  // OnClick: that language becomes current and the active scene is loaded again (the
  // scene history is left as it is).
  void OnClick();
};

}  // namespace game
