/*
 * Runs the page from the price and the odds to a paid draw and its result. Start fills the labels
 * and the sample cards from MainGameModel. OnDrawGacha checks the money, holds the prompts, draws,
 * and gives one closing callback to whichever popup tells the outcome. That callback leads to
 * EndResult, which refreshes the odds and lets the prompts go. showingResult links the two halves:
 * it marks that this panel has a hold to give back.
 */
#include "game/gacha/GachaPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/SaveFailure.h"
#include "game/core/GameServices.h"
#include "game/gacha/GachaListItem.h"
#include "game/localization/LocalizeTerms.h"
#include "game/localization/PurchaseMessage.h"
#include "game/localization/ScreenLabels.h"
#include "game/localization/SaveFailureText.h"
#include "game/model/MainGameModel.h"
#include "game/shop/GotItemPopup.h"
#include "game/shop/ItemListPopup.h"
#include "game/shop/ShopText.h"
#include "game/ui/CommonPopup.h"
#include "game/ui/SimpleImage.h"

namespace game {

void GachaPanel::Start() {
  if (engine::Text* price = gachaPriceLabel.Get()) price->SetText(std::to_string(MainGameModel::GachaPriceInCoin));
  Setup(MainGameModel::Instance().GetAllGachaSample());
  ShowProgress();
}

void GachaPanel::OnDestroy() {
  // Leaving the scene with a result still open: what the draw earned is not lost.
  if (showingResult) GameServices::ReleasePrompts();
  // With the flag down, a popup callback that still reaches EndResult returns early, so the hold
  // is not released twice.
  showingResult = false;
}

void GachaPanel::Setup(const SpriteList& list) {
  engine::ScrollRect* view = scrollRect.Get();
  engine::Transform* content = view ? view->content.Get() : nullptr;
  // Each sample on a card of its own, its picture filling the card and its name under it,
  // so a pair of earrings reads as well as a dress.
  CreateScrollList<SpritePtr, GachaListItem>(content ? &content->GetGameObject() : nullptr, list,
                                             GachaListItem::kTemplatePath,
                                             [](const SpritePtr& sprite, GachaListItem* card) {
                                               // A preview card carries no check mark, even for a
                                               // sample the player has already won.
                                               if (card != nullptr) card->SetIcon(sprite, false);
                                             });
  ScrollToTop(view, true);
  ScrollToLeft(view, true);
}

void GachaPanel::ShowProgress() {
  MainGameModel& model = MainGameModel::Instance();
  const std::pair<const engine::Ref<engine::Text>*, const std::string*> lines[] = {
      {&femaleProgress, &MainGameModel::Female}, {&maleProgress, &MainGameModel::Male}, {&roomProgress, &MainGameModel::Room}};
  for (const auto& [line, type] : lines) {
    engine::Text* text = line->Get();
    if (text == nullptr) continue;
    const MainGameModel::GachaProgress progress = model.GachaProgressOf(*type);
    // typeShare is a fraction, so 0.333 becomes 33. Each line is rounded by itself, and three
    // equal shares would therefore show 99% in total.
    const int percent = static_cast<int>(std::lround(progress.typeShare * 100));
    text->SetText(ScreenLabel("Odds") + " " + std::to_string(percent) + "%\n" +
                  FormatNumbers(ScreenLabel("{0} of {1} still to win"), progress.notWon, progress.total));
  }
}

void GachaPanel::OnRule() { CommonPopup::Instance().Show(LocalizeTerms::Instance().GachaHelp(), std::nullopt, nullptr); }

void GachaPanel::OnFemaleDetail() { OnItemList(MainGameModel::Female); }
void GachaPanel::OnMaleDetail() { OnItemList(MainGameModel::Male); }
void GachaPanel::OnRoomDetail() { OnItemList(MainGameModel::Room); }

void GachaPanel::OnItemList(const std::string& type) {
  MainGameModel& model = MainGameModel::Instance();
  ItemListPopup::ShowGachaContent(model.GetGachaSprites(type), model.AlreadyGotGachaIds(type));
}

void GachaPanel::OnDrawGacha() {
  // One result at a time: no second charge, no stacked popups.
  if (showingResult) return;
  MainGameModel& model = MainGameModel::Instance();
  // The money is checked before the flag is raised and the prompts are held, so a refusal has
  // nothing to undo and the next press is accepted.
  if (const PurchaseStatus price = model.CheckGachaMoney(); price != PurchaseStatus::OK) {
    CommonPopup::Instance().Show(PurchaseMessage(price), std::nullopt, nullptr);
    return;
  }
  showingResult = true;
  GameServices::HoldPrompts();
  SaveFailures::Take();
  const MainGameModel::GachaDraw draw = model.DrawGacha();
  // The popup can outlast this panel, so the callback keeps a Ref instead of a bare pointer and
  // does nothing once Get returns null.
  engine::Ref<GachaPanel> self = this;
  auto done = [self] {
    if (GachaPanel* panel = self.Get()) panel->EndResult();
  };
  if (draw.won) {
    // A won item without a picture is still a win: the popup shows a stand-in and its name.
    if (GotItemPopup* popup = GotItemPopup::Show(draw.sprite, draw.itemName)) {
      // The result now ends when this popup closes. If Show returned null, a win falls through and
      // is told as text below.
      popup->closeCallback = done;
      return;
    }
  }
  const LocalizeTerms& terms = LocalizeTerms::Instance();
  // An OK status gives the item's name for a win and the miss text otherwise; other statuses give
  // their purchase message.
  std::string text = draw.status == PurchaseStatus::OK ? (draw.won ? draw.itemName : terms.Youmissed())
                                                       : PurchaseMessage(draw.status);
  if (draw.status == PurchaseStatus::UNKNOWN_ERROR) text = WithSaveFailure(std::move(text));
  CommonPopup::Instance().Show(text, std::nullopt, done);
}

void GachaPanel::EndResult() {
  // Only the first call after a draw gets past this line, which keeps one release for each hold.
  if (!showingResult) return;
  showingResult = false;
  ShowProgress();
  GameServices::ReleasePrompts();
}

}  // namespace game
