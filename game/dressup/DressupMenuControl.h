#pragma once
// DressupMenuControl: the dress-up screen's controller — the six menus, the gender switch,
// the skin button and saving and loading avatars.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/Gender.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class AvatarController;
class AvatarSlotPanel;
class ChoicePanelController;
struct AvatarSlot;

class DressupMenuControl : public engine::Component {
 public:
  static constexpr const char* kBigButtonPath = "Dressup/DressBigCategoryButton";
  static inline const std::string kSaveFailedMessage =
      "The avatar could not be saved. Please check the free space and try again.";

  engine::Ref<ChoicePanelController> choicePanel;
  engine::Ref<AvatarController> avatar;
  engine::Ref<engine::GameObject> menuButtonContainer;
  engine::Ref<AvatarSlotPanel> saveSlotPanel;
  engine::Ref<engine::Image> genderIcon;
  engine::Ref<engine::Image> loadIcon;
  bool isSaveAvatarMode = true;
  Gender gender = Gender::Female;

  // MenuLabel: the name a menu goes by on its button and over its panel.
  static std::string MenuLabel(const std::string& menu);

  void ChangeGender();
  void OnClickDressButton(const std::string& menu);
  void OnLoadAvatar();
  void OnSaveAvatar();
  void OnChangeSkin();

 protected:
  void Start() override;

 private:
  void OnChooseSlot(Gender slotGender, const AvatarSlot& slot);
};

}  // namespace game
