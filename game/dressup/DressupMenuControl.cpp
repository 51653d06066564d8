#include "game/dressup/DressupMenuControl.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/SpriteModel.h"
#include "game/dressup/AvatarController.h"
#include "game/dressup/AvatarSlotPanel.h"
#include "game/dressup/Category.h"
#include "game/dressup/ChoicePanelController.h"
#include "game/localization/LocalizeTerms.h"
#include "game/localization/ScreenLabels.h"
#include "game/model/MainGameModel.h"
#include "game/ui/CommonPopup.h"

namespace game {

void DressupMenuControl::Start() {
  gender = Gender::Male;
  if (AvatarController* a = avatar.Get()) a->BasicSetup(Gender::Male);
  ChangeGender();

  ClearContainer(menuButtonContainer.Get());
  const std::vector<std::pair<std::string, std::string>> menus = {
      {"head", Category::HeadMenu}, {"makeup", Category::FaceMenu},  {"hat", Category::HatMenu},
      {"gear", Category::FootMenu}, {"cloth", Category::OutfitMenu}, {"acc", Category::AccMenu}};
  for (const auto& [iconName, menu] : menus) {
    engine::GameObject* object = engine::Templates::Instantiate(kBigButtonPath, menuButtonContainer.Get());
    if (object == nullptr) continue;
    object->SetName(menu);
    if (auto* button = object->GetComponent<engine::Button>()) {
      button->onClick.RemoveAllListeners();
      button->onClick.AddListener([this, menu = menu] { OnClickDressButton(menu); });
    }
    // The picture sits on the template's "Icon" (the card around it is the button).
    engine::GameObject* iconObject = object->FindChild("Icon");
    auto* image = (iconObject != nullptr ? iconObject : object)->GetComponent<engine::Image>();
    ChangeSprite(image, SpriteModel::Instance().GetUISpriteByName(iconName));
    if (auto* label = object->GetComponentInChildren<engine::Text>()) label->SetText(MenuLabel(menu));
  }

  if (ChoicePanelController* panel = choicePanel.Get()) {
    panel->closeCallback = [this] {
      if (AvatarController* a = avatar.Get()) a->GetTransform().SetLocalScale({1, 1, 1});
      if (engine::GameObject* menusObject = menuButtonContainer.Get()) menusObject->SetActive(true);
    };
  }
  if (AvatarSlotPanel* slots = saveSlotPanel.Get()) {
    slots->chooseItem = [this](Gender slotGender, const AvatarSlot& slot) { OnChooseSlot(slotGender, slot); };
  }
}

std::string DressupMenuControl::MenuLabel(const std::string& menu) {
  // The hat menu holds every head accessory, so it is not called "Dress up" here.
  if (menu == Category::HatMenu) return ScreenLabel("Hat");
  if (menu == Category::OutfitMenu) return ScreenLabel("Clothes");
  if (menu == Category::AccMenu) return ScreenLabel("Accessories");
  return ScreenLabel(Category::getCategoryName(menu));
}

void DressupMenuControl::OnChooseSlot(Gender slotGender, const AvatarSlot& slot) {
  MainGameModel& model = MainGameModel::Instance();
  if (isSaveAvatarMode) {
    bool saved = false;
    try {
      saved = model.SaveAvatar(slotGender, slot.SlotId, nullptr);
    } catch (const std::exception& e) {
      // A full disk or a read-only folder: the old slot file stays whole, and the player
      // must not believe the avatar was kept.
      engine::LogError(std::string("Saving the avatar failed: ") + e.what());
    }
    if (!saved) CommonPopup::Instance().Show(ScreenLabel(kSaveFailedMessage), std::nullopt, nullptr);
    return;
  }
  if (AvatarController* a = avatar.Get()) a->ChangeOverallOutfit(model.GetAvatar(slotGender, slot.SlotId), true);
}

void DressupMenuControl::ChangeGender() {
  gender = OtherGender(gender);
  const bool male = gender == Gender::Male;
  SpriteModel& ui = SpriteModel::Instance();
  if (engine::Image* icon = genderIcon.Get()) icon->SetSprite(ui.GetUISpriteByName(male ? "maleShop" : "femaleShop"));
  if (engine::Image* icon = loadIcon.Get())
    icon->SetSprite(ui.GetUISpriteByName(male ? "avatarIcon_male" : "avatarIcon_female"));
  if (AvatarController* a = avatar.Get()) a->BasicSetup(gender);
}

void DressupMenuControl::OnClickDressButton(const std::string& menu) {
  if (AvatarController* a = avatar.Get()) a->GetTransform().SetLocalScale({0.8f, 0.8f, 1});
  ChoicePanelController* panel = choicePanel.Get();
  if (panel != nullptr) {
    panel->CreateSubMenu(gender, menu);
    panel->selectedCallback = [this](const std::string& category, const std::string& spriteName, int side) {
      if (AvatarController* a = avatar.Get()) a->ChangeOutfit(category, spriteName, side);
    };
  }
  if (engine::GameObject* menusObject = menuButtonContainer.Get()) menusObject->SetActive(false);
}

void DressupMenuControl::OnLoadAvatar() {
  isSaveAvatarMode = false;
  std::vector<AvatarSlot> slots = MainGameModel::Instance().GetAvailableSlots(gender);
  if (slots.empty()) {
    CommonPopup::Instance().Show(LocalizeTerms::Instance().SaveAtLeastOneAvatar(), std::nullopt, nullptr);
    return;
  }
  if (AvatarSlotPanel* panel = saveSlotPanel.Get()) panel->Show(gender, slots, LocalizeTerms::Instance().Load());
}

void DressupMenuControl::OnSaveAvatar() {
  isSaveAvatarMode = true;
  const std::vector<AvatarSlot>& slots = MainGameModel::Instance().GetAvatarSlots(gender);
  if (AvatarSlotPanel* panel = saveSlotPanel.Get()) panel->Show(gender, slots, LocalizeTerms::Instance().Save());
}

void DressupMenuControl::OnChangeSkin() {
  const std::string name = MainGameModel::Instance().ChangeSkin(gender);
  if (AvatarController* a = avatar.Get()) a->ChangeSinglePart(Category::Skin, name);
}

}  // namespace game
