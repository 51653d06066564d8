/*
 * Fills one floating reward text, places it at the tapped point, plays a random note unless muted
 * and starts the clip. The overload with a colour tints the label and hands on to the shared
 * Setup. That one attaches a new audio source on each call, so it should run once per object;
 * afterwards a routine destroys the object.
 */
#include "game/money_game/FloatPopupText.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/ui/Text.h"
#include "game/core/ExtensionMethods.h"
#include "game/model/MainGameModel.h"

namespace game {

void FloatPopupText::Setup(const std::string& content, engine::Vector3 pos, engine::Color textColor, bool isMute) {
  if (engine::Text* text = label.Get()) text->SetColor(textColor);
  Setup(content, pos, isMute);
}

void FloatPopupText::Setup(const std::string& content, engine::Vector3 pos, bool isMute) {
  if (engine::Text* text = label.Get()) text->SetText(content);
  if (engine::Text* text = shadow.Get()) text->SetText(content);
  // A tap on the letter-box bars still pays; its text stays on the canvas.
  engine::Transform& t = GetGameObject().GetTransform();
  t.SetAnchoredPosition({std::clamp(pos.x, 0.0f, engine::Transform::kCanvasWidth),
                         std::clamp(pos.y, 0.0f, engine::Transform::kCanvasHeight)});

  se = GetGameObject().AddComponent<engine::AudioSource>();
  // Turned off before a clip is set, so the source does not start on its own ahead of the volume
  // and loop settings.
  se->SetPlayOnAwake(false);
  if (isMute) {
    se->Stop();
    notePath.clear();
  } else {
    notePath = MainGameModel::Instance().GetRandomDoremeSoundPath();
    se->SetClip(engine::Resources::LoadAudioClip(notePath));
    se->SetVolume(kNoteVolume);
    se->SetLoop(false);
    se->Play();
  }
  if (engine::GameObject* mark = noteMark.Get()) mark->SetActive(!isMute);

  engine::Animation* player = clip.Get();
  if (player != nullptr) player->Play();
  StartRoutine(WaitForAnimationToFinish(
      player, [this] { engine::Object::Destroy(&GetGameObject()); }, kLingerSeconds));
}

}  // namespace game
