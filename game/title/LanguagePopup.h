#pragma once
// LanguagePopup: the list of the game's languages, each named in the language shown now
// ("LanguagePopup/LanguagePopup").

#include "engine/core/Ref.h"
#include "game/ui/BasePopup.h"

namespace engine {
class Text;
}

namespace game {

class LanguagePopup : public BasePopup {
 public:
  static constexpr const char* kTemplatePath = "LanguagePopup/LanguagePopup";
  static constexpr const char* kButtonPath = "LanguagePopup/LanguageButton";

  engine::Ref<engine::Text> label;

  static LanguagePopup* Show();
  // SetData: one button per offered language, in order, the list at its top.
  void SetData();
};

}  // namespace game
