#include "game/dressup/AvatarSlotButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/SpriteModel.h"
#include "game/model/MainGameModel.h"

namespace game {
namespace {

void Hide(engine::Image* image) {
  if (image != nullptr) image->GetGameObject().SetActive(false);
}

void Show(engine::Image* image) {
  if (image != nullptr) image->GetGameObject().SetActive(true);
}

const std::string* NonEmpty(const Outfit& cloth, const std::string& key) {
  const std::string* value = cloth.Find(key);
  return value != nullptr && !value->empty() ? value : nullptr;
}

}  // namespace

void AvatarSlotButton::Awake() {
  if (!background) background = GetComponent<engine::Image>();
  if (auto* button = GetComponent<engine::Button>()) button->onClick.AddPersistentListener([this] { ChooseAvatar(); });
}

void AvatarSlotButton::SetContent(const AvatarSlot& x, std::function<void(const AvatarSlot&)> slotAction) {
  item = x;
  clickAction = std::move(slotAction);
  if (!background) background = GetComponent<engine::Image>();
  SpriteModel& ui = SpriteModel::Instance();
  if (x.Cloth.Empty()) {
    ChangeSprite(background.Get(), ui.GetUISpriteByName("slotEmpty"));
    Hide(bottom.Get());
    Hide(innerOrDress.Get());
    return;
  }
  Show(innerOrDress.Get());
  ChangeSprite(background.Get(), ui.GetUISpriteByName("slotOccupied"));
  MainGameModel& model = MainGameModel::Instance();
  if (const std::string* dressName = NonEmpty(x.Cloth, "dr")) {
    ChangeSprite(innerOrDress.Get(), model.GetSpriteBy(x.gender, *dressName));
    Hide(bottom.Get());
    return;
  }
  const std::string* innerName = NonEmpty(x.Cloth, "in");
  const std::string* bottomName = NonEmpty(x.Cloth, "bo");
  if (innerName != nullptr && bottomName != nullptr) {
    Show(bottom.Get());
    ChangeSprite(innerOrDress.Get(), model.GetSpriteBy(x.gender, *innerName));
    ChangeSprite(bottom.Get(), model.GetSpriteBy(x.gender, *bottomName));
  }
}

void AvatarSlotButton::ChooseAvatar() {
  if (clickAction) clickAction(item);
}

}  // namespace game
