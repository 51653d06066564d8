/*
 * Fills one scrolling list with the room items of a category and passes a pick to a callback. Show
 * stores the category, rebuilds the list and slides the panel in; OnClickItem later reads that
 * stored category to choose the callback, then closes the panel.
 */
#include "game/photo_booth/DecoPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/ExtensionMethods.h"
#include "game/localization/ScreenLabels.h"
#include "game/model/MainGameModel.h"
#include "game/photo_booth/RoomButton.h"
#include "game/photo_booth/RoomModel.h"

namespace game {

void DecoPanel::Start() {
  GetTransform().SetLocalPosition(initPositionForSlideAnimation);
  GetGameObject().SetActive(false);
}

// An unknown category gives an empty string, so Show then clears the heading instead of leaving
// the previous one.
std::string DecoPanel::TitleOf(const std::string& mode) {
  if (mode == RoomModel::DECO) return ScreenLabel("Decorations");
  if (mode == RoomModel::PET) return ScreenLabel("Pets");
  if (mode == RoomModel::EMOTICON) return ScreenLabel("Emoticons");
  if (mode == RoomModel::TEXTBUBLE) return ScreenLabel("Text bubbles");
  return {};
}

void DecoPanel::Show(const std::string& mode) {
  currentMode = mode;
  if (engine::Text* t = title.Get()) t->SetText(TitleOf(mode));
  const SpriteList items = MainGameModel::Instance().GetRoomItemByCategory(mode);
  CreateScrollList<SpritePtr, RoomButton>(container.Get(), items, RoomButton::kPath,
                                          [this](const SpritePtr& sprite, RoomButton* entry) {
                                            if (entry != nullptr)
                                              entry->SetContent(sprite, [this](const SpritePtr& s) { OnClickItem(s); });
                                          });
  ShowPanel(nullptr);
}

// A text bubble falls back to chooseItem when showEditTextAction is unset. The panel closes even
// if neither callback is set.
void DecoPanel::OnClickItem(const std::shared_ptr<engine::Sprite>& item) {
  if (currentMode == RoomModel::TEXTBUBLE && showEditTextAction)
    showEditTextAction(item);
  else if (chooseItem)
    chooseItem(item);
  ClosePanel(nullptr);
}

// From pets, the first switch shows emoticons, the second text bubbles and the third emoticons
// again.
void DecoPanel::OnSwitchMode() { Show(currentMode == RoomModel::EMOTICON ? RoomModel::TEXTBUBLE : RoomModel::EMOTICON); }

}  // namespace game
