#pragma once
// The money scene on the null backend: a small game world, the game's scenes and
// templates, English terms for the money messages, and a scripted ads SDK whose rewarded
// video the test plays.

#include <string>
#include <vector>

#include "engine/ads/AdsSdk.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/io/JsonRecord.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/ads/AdmobsHelper.h"
#include "game/ads/ScriptedAdsSdk.h"
#include "game/core/Pocket.h"
#include "game/core/SpriteModel.h"
#include "game/money_game/FloatPopupText.h"
#include "game/money_game/MakeMoneyController.h"
#include "game/shop/ShopScreenFixture.h"
#include "game/ui/CommonPopup.h"
#include "game/ui/CommonPopupComponent.h"

namespace game::testing {

class MoneyGameTest : public ShopScreenTest {
 protected:
  MoneyGameTest() {
    engine::ads::AdsSdk::SetCurrent(&Sdk());
    TermTable english{{"close", "Close"},
                      {"cancel", "Cancel"},
                      {"getCoin", "Get coins"},
                      {"getDia", "Get diamonds"},
                      {"moneyNotEnough", "Not enough money"},
                      {"transactionComplete", "Done"},
                      {"unknownError", "Something went wrong"},
                      {"moneyRewardsMessage", "Every tap pays {0} times!"},
                      {"or", "or"},
                      {"watchVideo", "Watch"},
                      {"goldenTimeIsOn", "Golden time is on"},
                      {"videoIsNotReady", "No video yet"}};
    LocalizeTerms::Instance().SetTables(english, english, english);
    world.SetAtlas("UIAtlas", {"sound", "noSound", "tap_target", "golden_time"});
    SpriteModel::Instance().ForgetAtlases();
  }
  ~MoneyGameTest() override {
    engine::ads::AdsSdk::SetCurrent(nullptr);
    Sdk() = ScriptedAdsSdk{};
  }

  // The SDK outlives every runtime, whose scene-surviving ad helper may still hold its ads.
  static ScriptedAdsSdk& Sdk() {
    static ScriptedAdsSdk sdk;
    return sdk;
  }

  // Enter: the money scene on a pocket of these balances, past its first frame.
  MakeMoneyController& Enter(int coins = 1000, int diamonds = 100) {
    Start(coins, diamonds);
    runtime.LoadSceneNow("Money");
    Frames(1);
    return *Controller();
  }
  MakeMoneyController* Controller() {
    engine::GameObject* canvas = runtime.FindObject("Canvas");
    return canvas != nullptr ? canvas->GetComponent<MakeMoneyController>() : nullptr;
  }
  engine::GameObject* Canvas() { return runtime.FindObject("Canvas"); }

  void Pointer(engine::InputEventType type, engine::Vector2 canvasPoint, int id = 0) {
    engine::InputEvent event;
    event.type = type;
    event.pointerId = id;
    event.position = runtime.Mapping().ToPixels(canvasPoint);
    runtime.InjectEvent(event);
  }
  // TapAt: a press in one frame and its release in the next, as a finger makes it.
  void TapAt(engine::Vector2 canvasPoint) {
    Pointer(engine::InputEventType::PointerDown, canvasPoint);
    Frames(1);
    Pointer(engine::InputEventType::PointerUp, canvasPoint);
    Frames(1);
  }
  // TapOn: a tap on the centre of the object at `path` below the canvas.
  void TapOn(const std::string& path) {
    engine::GameObject* object = At(Canvas(), path);
    ASSERT_NE(object, nullptr) << path;
    const engine::Transform& t = object->GetTransform();
    const engine::Rect r = t.GetRect();
    TapAt(t.TransformPoint({r.x + r.width / 2, r.y + r.height / 2}));
  }

  // The floating texts alive now, oldest first.
  std::vector<FloatPopupText*> FloatingTexts() {
    std::vector<FloatPopupText*> found;
    if (engine::GameObject* floats = At(Canvas(), "FloatTexts"))
      for (const auto& child : floats->Children())
        if (!child->IsDestroying())
          if (auto* text = child->GetComponent<FloatPopupText>()) found.push_back(text);
    return found;
  }
  // The pocket as the file on disk has it.
  Pocket PocketOnDisk() {
    return engine::FromJsonText<Pocket>(world.ReadPlayerFile("pocketSavedFileName.json")).value_or(Pocket{});
  }
  const Pocket& PocketInMemory() { return MainGameModel::Instance().GetPocket(); }

  // The common popup on screen now, and its buttons.
  engine::GameObject* MessagePopup() {
    CommonPopupComponent* popup = CommonPopup::Instance().CurrentPopup();
    return popup != nullptr && !popup->GetGameObject().IsDestroying() ? &popup->GetGameObject() : nullptr;
  }
};

}  // namespace game::testing
