#pragma once
// LocalizeText: fills the label next to it with the term of its key when the label is made,
// so a screen template names its static texts by term and shows them in the language of
// the moment.

#include <string>

#include "engine/core/Component.h"
#include "game/localization/TermKey.h"

namespace game {

class LocalizeText : public engine::Component {
 public:
  TermKey key = TermKey::accept;
  // The name of the key the label shows ("close"); empty leaves the template's text.
  std::string lastDisplayText;

  // UpdateChange: shows the term of `key` and remembers its name; nothing without a label.
  void UpdateChange();

 protected:
  void Awake() override;
};

}  // namespace game
