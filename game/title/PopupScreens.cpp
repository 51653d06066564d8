/*
 * Builds the options popup and the review prompt as object trees and registers them under the
 * paths they are created by, which has to happen before either is shown. Two helpers make the
 * translated captions and the option rows, and the builders place these inside a framed popup. The
 * review prompt also gets the references that RatePopup::Show uses to fill in or hide the bonus.
 */
#include "game/title/PopupScreens.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Util.h"
#include "game/localization/LocalizeText.h"
#include "game/localization/TermKey.h"
#include "game/title/OptionPopup.h"
#include "game/title/RatePopup.h"
#include "game/ui/UiFactory.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;

// A caption that follows the current language, fixed by its term's name.
engine::Text* NewTermText(GameObject* parent, const char* name, const char* term, int size, Vector2 at, Vector2 box,
                          engine::Color color = ui::kInk) {
  // The term goes in twice: as the label's first text, and in LocalizeText as the name its caption
  // is found by.
  engine::Text* text = ui::NewText(parent, name, term, size, at, box, color);
  text->GetGameObject().AddComponent<LocalizeText>()->lastDisplayText = term;
  return text;
}

// A wide option button: a glyph on the left, its caption beside it (a term, or a name
// that reads the same in every language when `term` is null).
void NewOptionRow(GameObject* frame, const char* name, const char* glyph, const char* term, float y,
                  std::function<void()> action, const char* fixedText = "") {
  engine::Button* row = ui::NewButton(frame, name, "button_wide", {0, y}, {}, std::move(action));
  // The prefix is added here, so callers pass the bare name: "star" becomes "glyph_star".
  ui::NewImage(&row->GetGameObject(), "Glyph", std::string("glyph_") + glyph, {-300, 4}, {96, 96});
  // With a term, fixedText is ignored; without one, no LocalizeText is added, so a language change
  // leaves the caption alone.
  if (term != nullptr)
    NewTermText(&row->GetGameObject(), "Label", term, 52, {50, 6}, {520, 120});
  else
    ui::NewText(&row->GetGameObject(), "Label", fixedText, 52, {50, 6}, {520, 120});
}

GameObject* BuildOptionPopup(GameObject* parent) {
  auto [root, frame, popup] = ui::NewFramedPopup<OptionPopup>(parent, "OptionPopup");

  ui::NewImage(frame, "Title", "glyph_settings", ui::kPopupTitleAt, {100, 100});
  // The rows stand 190 units apart, at 250, 60, -130 and -320; one more at the same spacing would
  // be at -510.
  NewOptionRow(frame, "RateButton", "star", "review", 250, [] { OptionPopup::Rate(); });
  NewOptionRow(frame, "MoreAppsButton", "heart", "moreApps", 60, [] { OptionPopup::MoreApps(); });
  NewOptionRow(frame, "TermsButton", "info", "termsCondition", -130, [] { OptionPopup::Terms(); });
  NewOptionRow(frame, "FollowButton", "share", nullptr, -320, [] { OptionPopup::FollowMeTwitter(); }, "@Frillora");
  ui::NewPopupCross(frame, popup);
  return root;
}

GameObject* BuildRatePopup(GameObject* parent) {
  auto [root, frame, popup] = ui::NewFramedPopup<RatePopup>(parent, "RatePopup");

  NewTermText(frame, "Title", "review", 64, ui::kPopupTitleAt, ui::kPopupTitleBox, ui::kOnPink);
  ui::NewImage(frame, "Stars", "star_deco", {0, 250}, {200, 200});
  NewTermText(frame, "Message", "ratePopup", 50, {0, 30}, {780, 240});
  // Pill, diamond and amount hang under one node, so RatePopup::Show can hide the whole bonus by
  // switching that node off.
  GameObject* bonus = ui::NewNode(frame, "DiamondBonus", {0, -170}, {460, 110});
  ui::NewImage(bonus, "Pill", "money_pill", {0, 0});
  ui::NewImage(bonus, "Diamond", "diamond", {-170, 0});
  popup->diamondBonusIcon = bonus;
  // Starts empty; Show writes the amount only while the bonus is unpaid.
  popup->bonusAmountLabel = ui::NewText(bonus, "Amount", "", 56, {40, 2}, {320, 90});

  // Bound to this popup and not to a static function, because OnRate closes the popup it is called
  // on.
  engine::Button* rate =
      ui::NewButton(frame, "RateButton", "button_wide_pink", {0, -380}, {}, ui::Bind(popup, &RatePopup::OnRate));
  NewTermText(&rate->GetGameObject(), "Label", "review", 60, {0, 6}, {700, 130}, ui::kOnPink);
  ui::NewPopupCross(frame, popup);
  return root;
}

}  // namespace

void RegisterPopupScreens() {
  // This path has no shared constant: it must match the text in OptionButton::OnOption, or the
  // button will not find the template.
  engine::Templates::Register("Share/OptionPopup", BuildOptionPopup);
  engine::Templates::Register(RatePopup::kTemplatePath, BuildRatePopup);
}

}  // namespace game
