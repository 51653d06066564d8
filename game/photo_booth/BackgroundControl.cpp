#include "game/photo_booth/BackgroundControl.h"

#include "engine/io/Resources.h"
#include "engine/ui/RawImage.h"
#include "game/model/MainGameModel.h"
#include "game/photo_booth/RoomModel.h"

namespace game {

void BackgroundControl::Start() {
  MainGameModel& model = MainGameModel::Instance();
  const std::string name = model.GetLastTimeBackgroundName();
  // The stored name is only a preference value: take it only when it names a background
  // the player owns; anything else keeps the scene's own background.
  if (name.empty() || name.rfind(RoomModel::BACKGROUND, 0) != 0 || !model.RoomItems().IsOwned(name)) return;
  ChangeBackground(name);
}

bool BackgroundControl::ChangeBackground(const std::string& bgName) {
  engine::RawImage* image = bg.Get();
  if (image == nullptr || bgName.empty()) return false;
  std::shared_ptr<engine::Texture> texture = engine::Resources::LoadTexture(kTexturePath + bgName);
  if (texture == nullptr) return false;
  image->SetTexture(std::move(texture));
  shown = bgName;
  return true;
}

void BackgroundControl::OnChangeBackground() { ChangeBackground(MainGameModel::Instance().ChangeBackground()); }

}  // namespace game
