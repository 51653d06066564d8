#include "game/camera/ShareButton.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "game/camera/PluginReceiver.h"
#include "game/localization/LocalizeTerms.h"
#include "game/localization/ScreenLabels.h"
#include "game/ui/CommonPopup.h"

namespace game {

void ShareButton::Awake() {
  engine::GameObject* holder = engine::GameObject::Create("PluginReceiver");
  receiver = holder->AddComponent<PluginReceiver>();
  if (auto* button = GetComponent<engine::Button>()) {
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this] { Share(); });
  }
}

void ShareButton::Setup(std::function<void()> BeforeUseCamera, std::function<void()> AfterUseCamera) {
  if (PluginReceiver* r = receiver.Get()) {
    r->beforeAction = std::move(BeforeUseCamera);
    r->afterAction = std::move(AfterUseCamera);
  }
}

void ShareButton::Share() {
  if (engine::Application::IsEditor()) return;
  if (!AndroidActivityHelper::HasPermission()) {
    CommonPopup::Instance().Show(LocalizeTerms::Instance().NoPermission(), std::nullopt, nullptr);
    return;
  }
  AndroidActivityHelper& helper = AndroidActivityHelper::Instance();
  if (helper.IsCapturing()) return;  // one photo at a time; the menus are hidden already
  if (PluginReceiver* r = receiver.Get(); r != nullptr && r->beforeAction) r->beforeAction();
  // The callback outlives this scene on the helper: it finds the button through a handle.
  engine::Ref<ShareButton> self = this;
  helper.screenShotCompleteCallback = [self](const AndroidActivityHelper::ShotResult& result) {
    if (ShareButton* button = self.Get()) button->OnShotComplete(result);
  };
  helper.CaptureScreenshot();
}

void ShareButton::OnShotComplete(const AndroidActivityHelper::ShotResult& result) {
  if (PluginReceiver* r = receiver.Get(); r != nullptr && r->afterAction) r->afterAction();
  if (result.address.empty()) {
    // The reason names the folder, which is what a player needs to put it right.
    CommonPopup::Instance().Show(ScreenLabel("The photo could not be saved.") + "\n(" + result.error + ")", std::nullopt,
                                 nullptr);
    return;
  }
  const LocalizeTerms& terms = LocalizeTerms::Instance();
  const std::string address = result.address;
  // The popup stays open after sharing, until the player closes it.
  CommonPopup::Instance().ShowWithCancel(
      terms.WantToShare(),
      ButtonElement(terms.Share(), [address](const std::any&) { AndroidActivityHelper::Instance().ShareActivity(address); }),
      nullptr);
}

}  // namespace game
