/*
 * Runs the screen where taps earn money: a finished tap draws a random amount, the model adds and
 * saves it, and a floating text shows it. A rewarded video starts golden time, which multiplies
 * the amounts until the badge's countdown ends it. The popups and the video report back through
 * callbacks that first check whether this screen still exists. They share one touch lock, set
 * while the video offer, the video or the exchange popup is in front, and each way out has to
 * release it or taps stop paying.
 */
#include "game/money_game/MakeMoneyController.h"

#include <any>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Placeholders.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/ads/AdmobsHelper.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/SaveFailure.h"
#include "game/core/SaveManager.h"
#include "game/core/Shuffle.h"
#include "game/core/SpriteModel.h"
#include "game/localization/LocalizeTerms.h"
#include "game/localization/ScreenLabels.h"
#include "game/localization/SaveFailureText.h"
#include "game/model/MainGameModel.h"
#include "game/money_game/FloatPopupText.h"
#include "game/money_game/GoldenTime.h"
#include "game/shop/ExchangeMoneyPopup.h"
#include "game/ui/ButtonElement.h"
#include "game/ui/CommonPopup.h"

namespace game {
namespace {
constexpr const char* kSaveFailed = "This tap could not be saved.";
}  // namespace

void MakeMoneyController::Start() {
  engine::Ref<MakeMoneyController> self = this;
  if (GoldenTime* badge = goldenTime.Get()) {
    // The badge runs this action every frame once its time is up. SetGoldenTime(false) hides the
    // badge, and that is what stops the repeats.
    badge->CompleteAction = [self] {
      if (MakeMoneyController* c = self.Get()) c->SetGoldenTime(false);
    };
  }
  // Tied to this screen: a result that arrives after the player left reaches nothing.
  AdmobsHelper::Instance().SetRewardsAdsCallback(
      [self](bool didWatchVideo) {
        if (MakeMoneyController* c = self.Get()) c->OnRewardResult(didWatchVideo);
      },
      this);
  // A player who has never used the switch reads as 0, so notes play by default. The value must be
  // loaded before SwitchSoundIcon, which picks the icon from it.
  isMute = SaveManager::LoadIdInt(soundMuteKey, 0) != 0;
  SwitchSoundIcon();
  if (engine::GameObject* glow = goldenGlow.Get()) glow->SetActive(false);
}

bool MakeMoneyController::IsExchangeOpen() const { return exchangePopup.Get() != nullptr; }

// Pays on release, not on press, and looks at the first touch alone, so further fingers on the
// screen earn nothing.
void MakeMoneyController::OnTouchScreen() {
  const std::vector<engine::Touch>& touches = engine::Input::Touches();
  if (touches.empty()) return;
  const engine::Touch& first = touches.front();
  if (first.phase != engine::TouchPhase::Ended || isLockTouch) return;
  // A release that pressed a button (the switch, back, a popup's close, an ad's close)
  // did what the button does, and pays nothing; so does any tap on a full-screen ad.
  if (engine::EventSystem::Current().DidReleasePressWidget(first.id)) return;
  if (AdmobsHelper::Exists() && AdmobsHelper::Instance().IsShowingFullScreenAd()) return;
  Create({first.position.x, first.position.y, 0});
}

// The amount is multiplied before it is added, so the saved sum and the text agree: a draw of 40
// with a multiplier of 8 adds 320 and shows "+320".
void MakeMoneyController::Create(engine::Vector3 pos) {
  MainGameModel& model = MainGameModel::Instance();
  auto [currency, amount] = model.GetRandomMoney();
  if (isGoldenTime) amount *= extraAmountInGoldenTime;
  // Clears a failure noted earlier, so that the reason shown below belongs to this tap.
  SaveFailures::Take();
  if (model.AddMoney(currency, amount) != PurchaseStatus::OK) {
    // The model put the pocket back as it is on disk: this tap paid nothing.
    if (!toldSaveFailure) CommonPopup::Instance().Show(WithSaveFailure(ScreenLabel(kSaveFailed)), std::nullopt, nullptr);
    // Remembered so that a player who keeps tapping on a full disk does not get the popup again
    // for each tap.
    toldSaveFailure = true;
    return;
  }
  const engine::Color color = currency == MainGameModel::Diamond ? model.DiamondColor() : model.CoinColor();
  engine::GameObject* parent = container.Get();
  // The money is already saved at this point; without a container the tap pays but shows no text.
  if (parent == nullptr) return;
  TrimFloatingTexts();
  if (auto* text = AddToParent<FloatPopupText>(parent, path)) text->Setup(std::string("+").append(std::to_string(amount)), pos, color, isMute);
}

// Makes room for one new text, so it runs before the text is added and needs a container, which
// Create has checked. With a limit of 3 and 5 alive, indexes 0, 1 and 2 go, and the new text makes
// 3 again. The limit is added to i, not subtracted from the size, because an unsigned subtraction
// would wrap when few texts are alive.
void MakeMoneyController::TrimFloatingTexts() {
  engine::GameObject* parent = container.Get();
  // Texts already being destroyed can still be among the children; counting them would remove more
  // live texts than needed.
  std::vector<engine::GameObject*> alive;
  for (const auto& child : parent->Children())
    if (!child->IsDestroying()) alive.push_back(child.get());
  // Oldest first: they have long faded out.
  for (std::size_t i = 0; i + kMaxFloatingTexts <= alive.size(); ++i) engine::Object::Destroy(alive[i]);
}

// The parameter works as an on/off switch: true comes from a watched video, false from the badge
// when its time is up.
void MakeMoneyController::SetGoldenTime(bool didWatchVideo) {
  GoldenTime* badge = goldenTime.Get();
  if (!didWatchVideo) {
    isGoldenTime = false;
    if (badge != nullptr) badge->GetGameObject().SetActive(false);
    if (engine::GameObject* glow = goldenGlow.Get()) glow->SetActive(false);
    return;
  }
  isGoldenTime = true;
  // The shuffle reorders the member list, so the next offer names the multipliers in the new
  // order. The list must not be empty.
  Shuffle::ShuffleList(goldenTimeChoices);
  extraAmountInGoldenTime = goldenTimeChoices.front();
  if (engine::GameObject* glow = goldenGlow.Get()) glow->SetActive(true);
  if (badge != nullptr) {
    // The badge is shown first and the countdown started at once after it: a badge whose first
    // frame comes without a running countdown hides itself.
    badge->GetGameObject().SetActive(true);
    badge->StartCountDown(extraAmountInGoldenTime);
  }
}

void MakeMoneyController::OnRewards() {
  if (IsPopupOpen()) return;  // a second press behind an open popup does nothing
  const LocalizeTerms& terms = LocalizeTerms::Instance();
  if (isGoldenTime) {
    CommonPopup::Instance().Show(terms.GetByKey(TermKey::goldenTimeIsOn), std::nullopt, nullptr);
    return;
  }
  // Locked before the popup appears, so taps on the offer pay nothing. Cancelling releases both
  // flags; choosing the video hands the lock on to OnWatchVideo.
  isLockTouch = true;
  offerOpen = true;
  std::string choices;
  for (std::size_t i = 0; i < goldenTimeChoices.size(); ++i) {
    if (i > 0) choices.append(" ").append(terms.GetByKey(TermKey::or_)).append(" ");
    // With the choices 2, 4 and 8 and "or" as the joining word, the text becomes "2 or 4 or 8".
    choices += std::to_string(goldenTimeChoices[i]);
  }
  const std::string message = engine::ReplacePlaceholders(terms.GetByKey(TermKey::moneyRewardsMessage), {choices});
  engine::Ref<MakeMoneyController> self = this;
  ButtonElement watch(terms.GetByKey(TermKey::watchVideo), [self](const std::any&) {
    if (MakeMoneyController* c = self.Get()) c->OnWatchVideo();
  });
  CommonPopup::Instance().ShowWithCancel(message, watch, terms.GetByKey(TermKey::cancel), [self] {
    if (MakeMoneyController* c = self.Get()) {
      c->offerOpen = false;
      c->isLockTouch = false;
    }
  });
}

void MakeMoneyController::OnWatchVideo() {
  if (AdmobsHelper::Instance().ShowRewardAds()) {
    // The lock stays on while the video plays and is released in OnRewardResult. The offer flag is
    // cleared by hand because CloseAll skips the action that would do it.
    isLockTouch = true;
    videoShowing = true;
    offerOpen = false;
    CommonPopup::Instance().CloseAll();  // the offer goes without its close action
    return;
  }
  CommonPopup::Instance().Show(LocalizeTerms::Instance().GetByKey(TermKey::videoIsNotReady), std::nullopt, nullptr);
  isLockTouch = false;
}

void MakeMoneyController::OnRewardResult(bool didWatchVideo) {
  isLockTouch = false;
  videoShowing = false;
  // A false result is not passed on, as SetGoldenTime(false) means ending golden time, not
  // refusing it.
  if (didWatchVideo) SetGoldenTime(true);
}

void MakeMoneyController::OnExchangeMoney() {
  if (IsPopupOpen()) return;
  engine::Ref<MakeMoneyController> self = this;
  // The handle is kept so that IsExchangeOpen can tell whether the popup still exists, and the
  // closing action gives the touches back.
  exchangePopup = ExchangeMoneyPopup::Show([self] {
    if (MakeMoneyController* c = self.Get()) c->isLockTouch = false;
  });
  // No popup (its template missing, logged): nothing is in front, so nothing is locked.
  isLockTouch = exchangePopup.Get() != nullptr;
}

void MakeMoneyController::OnSoundFloatingText() {
  isMute = !isMute;
  try {
    SaveManager::SaveIdInt(soundMuteKey, isMute ? 1 : 0);
  } catch (const std::system_error& error) {
    // The switch still works for this visit; the store keeps the value for a later save.
    engine::LogError(std::string("The note switch could not be saved: ") + error.what());
  }
  // Runs after the handler as well, so the icon matches isMute whether or not the save worked.
  SwitchSoundIcon();
}

void MakeMoneyController::SwitchSoundIcon() {
  if (engine::Image* icon = soundIcon.Get()) icon->SetSprite(SpriteModel::Instance().GetUISpriteByName(isMute ? "noSound" : "sound"));
}

}  // namespace game
