#pragma once
// FloatPopupText: the "+N" of one tap ("MoneyScene/FloatPopupText"). It shows the amount
// in the currency's colour where the player tapped, plays one random note of the melody
// (unless the notes are muted, when a small note mark is not shown either), floats up and
// fades with its clip, and destroys itself 2 seconds after the clip has ended.
//
// Positions are canvas units (1080 x 1920, origin bottom-left): the template's root is
// anchored at its parent's bottom-left corner, so a parent over the whole canvas puts the
// text at the tapped point in any window.

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animation;
class AudioSource;
class Text;
}  // namespace engine

namespace game {

class FloatPopupText : public engine::Component {
 public:
  static constexpr const char* kTemplatePath = "MoneyScene/FloatPopupText";
  static constexpr float kNoteVolume = 0.1f;
  static constexpr float kLingerSeconds = 2.0f;  // after the clip, before the object goes

  engine::AudioSource* se = nullptr;     // added by Setup
  engine::Ref<engine::Animation> clip;   // its default clip moves the text
  engine::Ref<engine::Text> label;
  // Set on the template: the ink shadow under the label (contrast on light backgrounds)
  // and the note mark shown when a note plays. Either may be empty.
  engine::Ref<engine::Text> shadow;
  engine::Ref<engine::GameObject> noteMark;

  void Setup(const std::string& content, engine::Vector3 pos, engine::Color textColor, bool isMute);
  void Setup(const std::string& content, engine::Vector3 pos, bool isMute);

  // The note that was asked for (empty when muted); for tests, which have no sound.
  const std::string& NotePath() const { return notePath; }

 private:
  std::string notePath;
};

}  // namespace game
