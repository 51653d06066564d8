/*
 * Runs the dress-up screen: it builds the menu buttons, turns taps and the undo and redo keys into
 * avatar changes, and handles saving, loading and exporting. A change made here goes to the avatar
 * first and to RecordChange second, since the recorded look is read back from MainGameModel, not
 * from the avatar. Undo and redo take the opposite path: OutfitHistory hands out a look, and
 * ShowLook applies it without recording. Histories are held per gender, and RunOutfits carries
 * outfits and the last shown gender from one opening of the screen to the next.
 */
#include "game/dressup/DressupMenuControl.h"

#include <chrono>
#include <future>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RevealWhenDecoded.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameServices.h"
#include "game/core/Random.h"
#include "game/core/SaveFailure.h"
#include "game/core/SpriteModel.h"
#include "game/dressup/AvatarController.h"
#include "game/dressup/AvatarExport.h"
#include "game/dressup/AvatarSlotPanel.h"
#include "game/dressup/Category.h"
#include "game/dressup/ChoicePanelController.h"
#include "game/dressup/DressupModel.h"
#include "game/dressup/OutfitRandomiser.h"
#include "game/dressup/RunOutfits.h"
#include "game/localization/LocalizeTerms.h"
#include "game/localization/ScreenLabels.h"
#include "game/localization/SaveFailureText.h"
#include "game/model/MainGameModel.h"
#include "game/ui/CommonPopup.h"

namespace game {

// LastGender has to be read before any call to ShowOtherGender, because each such call overwrites
// it with KeepGender. Male is set up by hand, the first ShowOtherGender stores him and sets up
// Female, and a second call returns to Male if he was shown last. With no remembered gender the
// screen therefore opens on Female.
void DressupMenuControl::Start() {
  // Both genders are set up; each comes back in the outfit it wore last this run.
  const std::optional<Gender> dressedLast = RunOutfits::LastGender();
  // ShowOtherGender stores the current gender's outfit before it flips, so Male needs his setup
  // and kept outfit in place before the call below.
  gender = Gender::Male;
  if (AvatarController* a = avatar.Get()) {
    a->BasicSetup(Gender::Male);
    if (const Outfit* kept = RunOutfits::Find(Gender::Male)) a->ChangeOverallOutfit(*kept, true);
  }
  ShowOtherGender();
  if (dressedLast == Gender::Male) ShowOtherGender();
  // The scene asked for this gender's pages when it was built; the other one's stay unloaded
  // unless both wardrobes stay resident.
  for (const std::string& atlas : WardrobesWith(gender)) GameServices::NeedAtlas(atlas);

  ClearContainer(menuButtonContainer.Get());
  const std::vector<std::pair<std::string, std::string>> menus = {
      {"head", Category::HeadMenu}, {"makeup", Category::FaceMenu},  {"hat", Category::HatMenu},
      {"gear", Category::FootMenu}, {"cloth", Category::OutfitMenu}, {"acc", Category::AccMenu}};
  for (const auto& [iconName, menu] : menus) {
    // A template that cannot be instantiated costs only its own menu; the loop goes on with the
    // rest.
    engine::GameObject* object = engine::Templates::Instantiate(kBigButtonPath, menuButtonContainer.Get());
    if (object == nullptr) continue;
    object->SetName(menu);
    if (auto* button = object->GetComponent<engine::Button>()) {
      button->onClick.RemoveAllListeners();
      // The listener needs its own copy of the identifier: menu refers into the local menus list,
      // which is gone once Start returns.
      button->onClick.AddListener([this, menu = menu] { OnClickDressButton(menu); });
    }
    // The picture sits on the template's "Icon" (the card around it is the button).
    engine::GameObject* iconObject = object->FindChild("Icon");
    auto* image = (iconObject != nullptr ? iconObject : object)->GetComponent<engine::Image>();
    ChangeSprite(image, SpriteModel::Instance().GetUISpriteByName(iconName));
    if (auto* label = object->GetComponentInChildren<engine::Text>()) label->SetText(MenuLabel(menu));
  }

  if (ChoicePanelController* panel = choicePanel.Get()) {
    // Undoes what OnClickDressButton did on opening: the avatar returns from 0.8 to full size and
    // the big menu buttons reappear.
    panel->closeCallback = [this] {
      if (AvatarController* a = avatar.Get()) a->GetTransform().SetLocalScale({1, 1, 1});
      if (engine::GameObject* menusObject = menuButtonContainer.Get()) menusObject->SetActive(true);
    };
    // A change of side alone becomes an undo step too, which works because CurrentLook stores the
    // side modes beside the outfit.
    panel->sideChangedCallback = [this] { RecordChange(); };
  }
  if (AvatarSlotPanel* slots = saveSlotPanel.Get()) {
    // One slot panel serves both saving and loading; OnChooseSlot tells them apart by
    // isSaveAvatarMode.
    slots->chooseItem = [this](Gender slotGender, const AvatarSlot& slot) { OnChooseSlot(slotGender, slot); };
  }
  // The card stays hidden until ShowCue first needs it.
  if (engine::GameObject* card = cueCard.Get()) card->SetActive(false);
  RefreshUndoButtons();
}

void DressupMenuControl::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Undo)) OnUndo();
  if (engine::Input::GetKeyDown(engine::KeyCode::Redo)) OnRedo();
}

// Only three menus get names of their own here; the others fall through to their category name.
std::string DressupMenuControl::MenuLabel(const std::string& menu) {
  // The hat menu holds every head accessory, so it is not called "Dress up" here.
  if (menu == Category::HatMenu) return ScreenLabel("Hat");
  if (menu == Category::OutfitMenu) return ScreenLabel("Clothes");
  if (menu == Category::AccMenu) return ScreenLabel("Accessories");
  return ScreenLabel(Category::getCategoryName(menu));
}

// Handles a tap on a slot in either mode. OnSaveAvatar or OnLoadAvatar must have set
// isSaveAvatarMode before showing the panel. Saving returns early because the avatar does not
// change, so there is nothing to record; loading dresses the avatar and then adds an undo step.
void DressupMenuControl::OnChooseSlot(Gender slotGender, const AvatarSlot& slot) {
  MainGameModel& model = MainGameModel::Instance();
  if (isSaveAvatarMode) {
    bool saved = false;
    std::optional<SaveFailure> failure;
    // std::system_error derives from std::exception, so its handler must come first, or the
    // specific cause would be lost to the general one.
    try {
      saved = model.SaveAvatar(slotGender, slot.SlotId, nullptr);
    } catch (const std::system_error& e) {
      // A full disk, a read-only or locked folder: the old slot file stays whole, and the
      // player must not believe the avatar was kept, and learns which of these it is.
      engine::LogError(std::string("Saving the avatar failed: ") + e.what());
      failure = SaveFailure::From(e);
    } catch (const std::exception& e) {
      engine::LogError(std::string("Saving the avatar failed: ") + e.what());
      failure = SaveFailure{0, e.what()};
    }
    SaveFailures::Take();  // told here, with its own cause
    if (saved) {
      ShowCue(ScreenLabel("Saved"));
    } else {
      std::string message = ScreenLabel(kSaveFailedMessage);
      // SaveAvatar can also return false without throwing; failure is then empty and the message
      // shows its lead line alone.
      if (failure) message.append("\n").append(SaveFailureText(*failure));
      CommonPopup::Instance().Show(message, std::nullopt, nullptr);
    }
    return;
  }
  if (AvatarController* a = avatar.Get()) a->ChangeOverallOutfit(model.GetAvatar(slotGender, slot.SlotId), true);
  RecordChange();
}

// The outgoing gender is noted first because ShowOtherGender flips the member, and ReleaseAtlas
// below needs the old value.
void DressupMenuControl::ChangeGender() {
  const Gender shown = gender;
  ShowOtherGender();
  GameServices::NeedAtlas(DressupAtlasPath(gender));
  if (KeepsBothWardrobes()) return;
  // With the full-size art, pages of one gender at a time: the new one's decode on workers
  // while the screen goes on, and the avatar fades in when they are there; the old one's go.
  GameServices::ReleaseAtlas(DressupAtlasPath(shown));
  if (AvatarController* a = avatar.Get()) {
    // The reveal component is added on the first switch that needs it; later switches find it and
    // restart the hiding.
    if (auto* reveal = a->GetGameObject().GetComponent<engine::RevealWhenDecoded>())
      reveal->HideUntilDecoded();
    else
      a->GetGameObject().AddComponent<engine::RevealWhenDecoded>();
  }
}

bool DressupMenuControl::KeepsBothWardrobes() {
  // The small art set's pages of both genders hold about 90 MiB together; keeping them
  // makes the switch instant (10 ms instead of about 190 ms of decoding). The full-size set
  // would hold about 360 MiB, so there only the gender on screen stays.
  return engine::Resources::PreferredScale() < 1.0f;
}

std::vector<std::string> DressupMenuControl::WardrobesWith(Gender shown) {
  std::vector<std::string> atlases{DressupAtlasPath(shown)};
  if (KeepsBothWardrobes()) atlases.push_back(DressupAtlasPath(OtherGender(shown)));
  return atlases;
}

void DressupMenuControl::ShowOtherGender() {
  MainGameModel& model = MainGameModel::Instance();
  // Must run before the flip below, while gender still names the one leaving the screen; otherwise
  // its outfit would be filed under the wrong gender.
  RunOutfits::Keep(gender, model.CurrentEquipItems(gender));
  gender = OtherGender(gender);
  const bool male = gender == Gender::Male;
  SpriteModel& ui = SpriteModel::Instance();
  if (engine::Image* icon = genderIcon.Get()) icon->SetSprite(ui.GetUISpriteByName(male ? "maleShop" : "femaleShop"));
  if (engine::Image* icon = loadIcon.Get())
    icon->SetSprite(ui.GetUISpriteByName(male ? "avatarIcon_male" : "avatarIcon_female"));
  if (AvatarController* a = avatar.Get()) {
    a->BasicSetup(gender);
    if (const Outfit* kept = RunOutfits::Find(gender)) a->ChangeOverallOutfit(*kept, true);
  }
  RunOutfits::KeepGender(gender);
  OutfitHistory& history = histories[gender];
  // Taken after the avatar is dressed, so the first entry is the look the player starts from.
  // Later visits find a history that is not empty and keep its undo steps.
  if (history.Empty()) history.Reset(CurrentLook());
  RefreshUndoButtons();
}

void DressupMenuControl::OnClickDressButton(const std::string& menu) {
  if (AvatarController* a = avatar.Get()) a->GetTransform().SetLocalScale({0.8f, 0.8f, 1});
  ChoicePanelController* panel = choicePanel.Get();
  if (panel != nullptr) {
    panel->CreateSubMenu(gender, menu);
    // The item is put on before RecordChange takes its snapshot; the other way round, the history
    // would store the look from before the tap.
    panel->selectedCallback = [this](const std::string& category, const std::string& spriteName, int side) {
      if (AvatarController* a = avatar.Get()) a->ChangeOutfit(category, spriteName, side);
      RecordChange();
    };
  }
  if (engine::GameObject* menusObject = menuButtonContainer.Get()) menusObject->SetActive(false);
}

// Offers only the available slots and explains itself in a popup when there are none, whereas
// OnSaveAvatar lists every slot GetAvatarSlots returns.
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

// The model picks the next skin and returns its name; the avatar then swaps just that part,
// leaving the clothes alone.
void DressupMenuControl::OnChangeSkin() {
  const std::string name = MainGameModel::Instance().ChangeSkin(gender);
  if (AvatarController* a = avatar.Get()) a->ChangeSinglePart(Category::Skin, name);
  RecordChange();
}

// ---- Undo, redo, random outfits ---------------------------------------------------------

Look DressupMenuControl::CurrentLook() const {
  // The outfit alone would not restore a look: each paired category also has a side mode, stored
  // here as a code and mode pair.
  MainGameModel& model = MainGameModel::Instance();
  Look look;
  look.outfit = model.CurrentEquipItems(gender);
  for (const std::string& code : model.PairedCategories(gender))
    look.sideModes.emplace_back(code, model.GetCurrentPairMode(gender, code));
  return look;
}

// Side modes are restored before the outfit, and the panel refreshes last so that its marks follow
// the finished look. RecordChange is deliberately not called, since it would log the undo or redo
// itself as a new change; the kept outfit and the buttons are updated directly instead.
void DressupMenuControl::ShowLook(const Look& look) {
  MainGameModel& model = MainGameModel::Instance();
  for (const auto& [code, mode] : look.sideModes) model.UpdateCurrentPairMode(gender, code, mode);
  if (AvatarController* a = avatar.Get()) a->ChangeOverallOutfit(look.outfit, true);
  RunOutfits::Keep(gender, model.CurrentEquipItems(gender));
  if (ChoicePanelController* panel = choicePanel.Get()) panel->Refresh();
  RefreshUndoButtons();
}

// Call it only after the change has reached the model, because both the history and RunOutfits
// read the current state from there.
void DressupMenuControl::RecordChange() {
  histories[gender].Record(CurrentLook());
  RunOutfits::Keep(gender, MainGameModel::Instance().CurrentEquipItems(gender));
  RefreshUndoButtons();
}

bool DressupMenuControl::CanUndo() const {
  // find is used because operator[] would insert an entry and cannot be called in a const method.
  // A gender with no history yet simply has nothing to undo.
  auto found = histories.find(gender);
  return found != histories.end() && found->second.CanUndo();
}

bool DressupMenuControl::CanRedo() const {
  auto found = histories.find(gender);
  return found != histories.end() && found->second.CanRedo();
}

void DressupMenuControl::OnUndo() {
  // A copy: showing it records nothing, but the history may still move on.
  if (const Look* look = histories[gender].Undo()) ShowLook(Look(*look));
}

// The keys in Update get here even when the buttons are greyed, so a null look is an ordinary case
// and does nothing. The look is copied for the same reason as in OnUndo.
void DressupMenuControl::OnRedo() {
  if (const Look* look = histories[gender].Redo()) ShowLook(Look(*look));
}

void DressupMenuControl::RefreshUndoButtons() {
  for (const auto& ref : undoButtons)
    if (engine::Button* b = ref.Get()) b->SetInteractable(CanUndo());
  for (const auto& ref : redoButtons)
    if (engine::Button* b = ref.Get()) b->SetInteractable(CanRedo());
}

void DressupMenuControl::OnRandomise() {
  MainGameModel& model = MainGameModel::Instance();
  DressupModel& dressup = model.Dressup(gender);
  // Draw asks for owned items by category name and gets sprite names back; null sprites are
  // skipped. GetItemsByCategory leaves out the default inner and bottom, so they are not among the
  // candidates.
  const OutfitRandomiser::OwnedItems owned = [&dressup](const std::string& category) {
    std::vector<std::string> names;
    for (const SpritePtr& sprite : dressup.GetItemsByCategory(category))
      if (sprite) names.push_back(sprite->name);
    return names;
  };
  const OutfitRandomiser::ColourOf colourOf = [&dressup](const std::string& item) { return dressup.ColourOf(item); };
  const Outfit outfit =
      OutfitRandomiser::Draw(owned, model.InitialOutfit(), random != nullptr ? *random : Random::Shared(), colourOf);
  if (AvatarController* a = avatar.Get()) a->ChangeOverallOutfit(outfit, true);
  if (ChoicePanelController* panel = choicePanel.Get()) panel->Refresh();
  // The whole random outfit is recorded once, so a single undo brings back the previous look.
  RecordChange();
}

// ---- Feedback and export ----------------------------------------------------------------

void DressupMenuControl::ShowCue(const std::string& text) {
  engine::Text* label = cue.Get();
  if (label == nullptr) return;
  label->SetText(text);
  // Without a card, the label's own object is shown and hidden instead.
  engine::GameObject* card = cueCard.Get() != nullptr ? cueCard.Get() : &label->GetGameObject();
  card->SetActive(true);
  // Each cue takes a new number, and its timer hides the card only if that number is still the
  // latest. If cue 1 appears at 0 s and cue 2 at 1 s, the first timer wakes at 1.6 s, sees 2
  // instead of 1 and leaves the card; the second hides it at 2.6 s.
  const int serial = ++cueSerial;
  // The values go in as parameters, not captures: a coroutine keeps its parameters in its own
  // frame, while captures would die with the temporary lambda at the first suspension.
  StartRoutine([](DressupMenuControl* self, engine::Ref<engine::GameObject> shown, int mine) -> engine::Routine {
    co_await engine::WaitSeconds{kCueSeconds};
    // A newer cue keeps the card for its own time.
    if (engine::GameObject* c = shown.Get(); c != nullptr && self->cueSerial == mine) c->SetActive(false);
  }(this, card, serial));
}

void DressupMenuControl::OnExport() {
  // One export at a time: further taps are ignored until the routine below clears the flag.
  if (exporting) return;
  exporting = true;
  std::future<engine::ScreenCapture::SaveResult> saving =
      AvatarExport::Save(gender, MainGameModel::Instance().CurrentEquipItems(gender));
  // The future is moved into the routine, which polls it once a frame with a zero wait, so get is
  // called only when the result is ready and does not block the screen.
  StartRoutine([](DressupMenuControl* self, std::future<engine::ScreenCapture::SaveResult> pending) -> engine::Routine {
    // The encoding runs on a worker; the screen goes on meanwhile.
    while (pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await engine::NextFrame{};
    const engine::ScreenCapture::SaveResult saved = pending.get();
    self->exporting = false;
    if (saved.saved) {
      // A message of the message service, which fits any text in every language.
      CommonPopup::Instance().Show(ScreenLabel("Saved to Pictures"), std::nullopt, nullptr);
    } else {
      engine::LogError("Exporting the avatar failed: " + saved.error);
      CommonPopup::Instance().Show(ScreenLabel(kExportFailedMessage), std::nullopt, nullptr);
    }
  }(this, std::move(saving)));
}

}  // namespace game
