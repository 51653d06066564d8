#pragma once
// DressupMenuControl: the dress-up screen's controller — the six menus, the gender switch,
// the skin button, saving and loading avatars, undo and redo of every change, a random
// outfit, and exporting the avatar as a picture. Each gender's outfit is kept for the run
// (RunOutfits), so the screen comes back as the player left it.

#include <map>
#include <vector>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/Gender.h"
#include "game/dressup/OutfitHistory.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class AvatarController;
class AvatarSlotPanel;
class ChoicePanelController;
class Random;
struct AvatarSlot;

class DressupMenuControl : public engine::Component {
 public:
  static constexpr const char* kBigButtonPath = "Dressup/DressBigCategoryButton";
  // The lead of the message on a failed slot save; the cause follows (game/core/SaveFailure).
  static inline const std::string kSaveFailedMessage = "The avatar could not be saved.";
  static inline const std::string kExportFailedMessage = "The picture could not be saved.";
  // How long the "Saved" cue stays, in seconds of game time.
  static constexpr float kCueSeconds = 1.6f;

  engine::Ref<ChoicePanelController> choicePanel;
  engine::Ref<AvatarController> avatar;
  engine::Ref<engine::GameObject> menuButtonContainer;
  engine::Ref<AvatarSlotPanel> saveSlotPanel;
  engine::Ref<engine::Image> genderIcon;
  engine::Ref<engine::Image> loadIcon;
  // The undo and redo buttons (of the screen and of the item panel), greyed when there is
  // nothing to undo or redo; the cue that tells a save worked.
  std::vector<engine::Ref<engine::Button>> undoButtons;
  std::vector<engine::Ref<engine::Button>> redoButtons;
  engine::Ref<engine::Text> cue;
  engine::Ref<engine::GameObject> cueCard;  // shown with the cue; the cue's label sits on it
  // Where random outfits come from (the game's shared generator when null; tests seed one).
  Random* random = nullptr;
  bool isSaveAvatarMode = true;
  Gender gender = Gender::Female;

  // MenuLabel: the name a menu goes by on its button and over its panel.
  static std::string MenuLabel(const std::string& menu);

  // KeepsBothWardrobes: both genders' pages stay resident on this screen (the small art
  // set), rather than only the gender on screen's.
  static bool KeepsBothWardrobes();
  // WardrobesWith: the atlases resident while `shown` is on screen: its own, and the other
  // gender's too when both wardrobes stay.
  static std::vector<std::string> WardrobesWith(Gender shown);
  void ChangeGender();
  void OnClickDressButton(const std::string& menu);
  void OnLoadAvatar();
  void OnSaveAvatar();
  void OnChangeSkin();
  void OnUndo();
  void OnRedo();
  // OnRandomise: a random outfit from the owned items, obeying the outfit rules.
  void OnRandomise();
  // OnExport: the avatar alone, as a transparent picture in the pictures folder.
  void OnExport();
  bool CanUndo() const;
  bool CanRedo() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  // ShowOtherGender: the other gender on the avatar, with its outfit, icons and history.
  void ShowOtherGender();
  void OnChooseSlot(Gender slotGender, const AvatarSlot& slot);
  Look CurrentLook() const;
  void ShowLook(const Look& look);
  // RecordChange: after every change to the avatar: the history and the kept outfit.
  void RecordChange();
  void RefreshUndoButtons();
  void ShowCue(const std::string& text);

  std::map<Gender, OutfitHistory> histories;
  int cueSerial = 0;
  bool exporting = false;
};

}  // namespace game
