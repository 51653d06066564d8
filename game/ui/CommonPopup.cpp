/*
 * Shows messages one after another on a host canvas made on first use. Show opens a popup when the
 * host has no child and queues the message otherwise; Close starts the current popup's close clip
 * and opens the oldest waiting message. Both end in OpenNew, which makes the popup and remembers
 * it in currentPopup for the next Close.
 */
#include "game/ui/CommonPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/localization/LocalizeTerms.h"
#include "game/ui/BasePopup.h"
#include "game/ui/CommonPopupComponent.h"

namespace game {
namespace {

engine::Ref<CommonPopup> instance;

}  // namespace

CommonPopup& CommonPopup::Instance() {
  // The Ref reads null once the old scene has taken its host along, which leads to a new one here.
  if (CommonPopup* service = instance.Get()) return *service;
  engine::GameObject* host = engine::GameObject::Create(kHostName);
  host->AddComponent<engine::Canvas>()->SetSortingOrder(kSortingOrder);
  CommonPopup* service = host->AddComponent<CommonPopup>();
  instance = service;
  return *service;
}

void CommonPopup::Show(const std::string& message, ButtonElement button) {
  Show(message, std::vector<ButtonElement>{std::move(button)}, nullptr);
}

void CommonPopup::Show(const std::string& message, ButtonList buttonInfos, std::function<void()> closeAction) {
  // A popup that is closing still counts: its clip is on screen until it is destroyed.
  if (GetGameObject().ChildCount() > 0) {
    popupQueue.emplace_back(message, std::move(buttonInfos), std::move(closeAction));
    return;
  }
  OpenNew(message, buttonInfos, std::move(closeAction));
}

void CommonPopup::ShowWithCancel(const std::string& message, ButtonElement button, std::function<void()> close) {
  ShowWithCancel(message, std::move(button), LocalizeTerms::Instance().Cancel(), std::move(close));
}

void CommonPopup::ShowWithCancel(const std::string& message, ButtonElement button, const std::string& cancelLabel,
                                 std::function<void()> close) {
  ButtonElement cancel(cancelLabel, [](const std::any&) { CommonPopup::Instance().Close(); });
  Show(message, std::vector<ButtonElement>{std::move(cancel), std::move(button)}, std::move(close));
}

void CommonPopup::Close() {
  if (CommonPopupComponent* popup = currentPopup.Get()) popup->Close();
  if (popupQueue.empty()) return;
  PopupElement next = std::move(popupQueue.front());
  popupQueue.pop_front();
  // Straight to OpenNew: the closing popup is still a child, so Show would queue the message
  // again. With B and C waiting behind A, this call opens B and leaves C.
  OpenNew(next.Message, next.ButtonElements, std::move(next.CloseCallback));
}

void CommonPopup::CloseAll() {
  popupQueue.clear();
  engine::GameObject& host = GetGameObject();
  // Destroy acts at the end of the frame, so the indices do not shift during the loop.
  for (int i = 0; i < host.ChildCount(); ++i) engine::Object::Destroy(host.GetChild(i));
}

void CommonPopup::OpenNew(const std::string& message, const ButtonList& buttonInfos,
                          std::function<void()> closeAction) {
  CommonPopupComponent* popup = CreatePopup();
  currentPopup = popup;
  if (popup != nullptr) popup->Open(message, buttonInfos, std::move(closeAction));
}

CommonPopupComponent* CommonPopup::CreatePopup() {
  CommonPopupComponent* popup = BasePopup::Create<CommonPopupComponent>(kTemplatePath);
  // Being a child of the host is what makes Show see this popup as on screen.
  if (popup != nullptr) popup->GetGameObject().GetTransform().SetParent(&GetGameObject().GetTransform());
  return popup;
}

}  // namespace game
