/*
 * Builds a message card from widgets and tracks the latest one in a single shared reference. Both
 * Show forms go through ShowWithCancel, which closes the old card, builds a new one, then fills in
 * its action and text. Close undoes this by dropping the reference and destroying the card's root
 * object.
 */
#include "game/dressup/ScreenMessage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SpriteModel.h"
#include "game/dressup/DressupWidgets.h"

namespace game {
namespace {

engine::Ref<ScreenMessage> showing;

// An empty actionLabel selects the one-button form: a centred "OK" in which cancelLabel is
// ignored. Otherwise the close button moves 210 left and the action button sits 210 right.
ScreenMessage* Build(const std::string& actionLabel, const std::string& cancelLabel) {
  engine::GameObject* root = engine::GameObject::Create(ScreenMessage::kObjectName);
  root->AddComponent<engine::Canvas>()->SetSortingOrder(50);
  auto* message = root->AddComponent<ScreenMessage>();
  // A dim layer that also keeps taps off the screen below while the card is up.
  engine::GameObject* shade = engine::GameObject::Create("Shade", root);
  shade->GetTransform().Stretch();
  shade->AddComponent<engine::Image>()->SetColor({0.2f, 0.12f, 0.16f, 0.45f});

  engine::GameObject* card = widgets::MakeImage(root, "Card", "popup_small", {0, 80});
  card->GetTransform().SetSizeDelta({880, 620});
  engine::Text* text = widgets::MakeLabel(card, "Text", "", 46, {0, 40}, {760, 300});
  text->SetBestFit(true, 26, 46);
  message->label = text;
  const bool twoButtons = !actionLabel.empty();
  engine::GameObject* close = widgets::MakeButton(card, "CloseButton", twoButtons ? "button_pill" : "button_pill_pink",
                                                  {twoButtons ? -210.0f : 0.0f, -200}, [message] { message->Close(); });
  widgets::MakeLabel(close, "Label", twoButtons ? cancelLabel : "OK", 44, {0, 4}, {340, 120})->SetBestFit(true, 24, 44);
  if (twoButtons) {
    engine::GameObject* act = widgets::MakeButton(card, "ActionButton", "button_pill_pink", {210, -200}, [message] {
      // The action is looked up at press time, since ShowWithCancel assigns it only after Build
      // has returned.
      if (message->action) message->action();
    });
    widgets::MakeLabel(act, "Label", actionLabel, 44, {0, 4}, {340, 120})->SetBestFit(true, 24, 44);
  }
  return message;
}

}  // namespace

ScreenMessage* ScreenMessage::Current() { return showing.Get(); }

ScreenMessage* ScreenMessage::Show(const std::string& text) { return ShowWithCancel(text, "", "", nullptr); }

ScreenMessage* ScreenMessage::ShowWithCancel(const std::string& text, const std::string& actionLabel,
                                             const std::string& cancelLabel, std::function<void()> action) {
  engine::Log("Message: " + text);
  // The old card is closed while the reference still points to it, so at most one card is tracked
  // as showing.
  if (ScreenMessage* old = showing.Get()) old->Close();
  ScreenMessage* message = Build(actionLabel, cancelLabel);
  showing = message;
  message->action = std::move(action);
  if (engine::Text* l = message->label.Get()) l->SetText(text);
  return message;
}

const std::string& ScreenMessage::MessageText() const {
  static const std::string none;
  engine::Text* l = label.Get();
  return l != nullptr ? l->GetText() : none;
}

void ScreenMessage::Close() {
  // Only the tracked card clears the reference; closing an older one late must not make Current
  // forget its successor.
  if (showing == engine::Ref<ScreenMessage>(this)) showing.Reset();
  engine::Object::Destroy(&GetGameObject());
}

}  // namespace game
