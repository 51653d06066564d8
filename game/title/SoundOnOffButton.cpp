/*
 * Switches the music through the shared BGMControl and redraws the picture from its state, keeping
 * no on/off flag here. Start finds the image and the control first, as Toggle and ShowState do
 * nothing without them.
 */
#include "game/title/SoundOnOffButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/sound/BGMControl.h"
#include "game/ui/UiFactory.h"

namespace game {

void SoundOnOffButton::Start() {
  image = GetGameObject().GetComponent<engine::Image>();
  bgm = BGMControl::Instance();
  ShowState();
  // The listener captures this, so it relies on the component living as long as the button on the
  // same object.
  if (auto* button = GetGameObject().GetComponent<engine::Button>()) button->onClick.AddListener([this] { Toggle(); });
}

void SoundOnOffButton::Toggle() {
  if (bgm == nullptr) return;
  if (bgm->IsSoundOff())
    bgm->PlayBGM();
  else
    bgm->Stop();
  ShowState();
}

void SoundOnOffButton::ShowState() {
  if (image != nullptr && bgm != nullptr) image->SetSprite(ui::UiSprite(bgm->IsSoundOff() ? "noSound" : "sound"));
}

}  // namespace game
