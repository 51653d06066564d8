#pragma once
// MakeMoneyController: the money scene's controller. Every tap anywhere pays one random
// reward (coins or diamonds) into the pocket at once and shows it as a floating "+N" at
// the tapped point with a note; a rewarded video starts golden time, in which every tap
// pays a multiple; the exchange popup trades the two currencies; a switch mutes the notes.
//
// A tap is the release of the first current touch (the earliest finger still down, or
// the mouse). It pays nothing while taps are locked (a popup or a video in front), when
// the release pressed a widget (a button of the scene, a popup or an ad), or while a
// full-screen ad covers the screen.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class ExchangeMoneyPopup;
class GoldenTime;

class MakeMoneyController : public engine::Component {
 public:
  engine::Ref<engine::GameObject> container;  // parent of the floating texts
  engine::Ref<GoldenTime> goldenTime;
  engine::Ref<engine::Image> soundIcon;
  bool isGoldenTime = false;
  static constexpr const char* path = "MoneyScene/FloatPopupText";
  int extraAmountInGoldenTime = 3;
  bool isLockTouch = false;
  bool isMute = false;
  static constexpr const char* soundMuteKey = "kSoundMuteKey";
  std::vector<int> goldenTimeChoices{3, 5, 8, 10};
  // Shown only during golden time (a glow behind the tap area); may be empty.
  engine::Ref<engine::GameObject> goldenGlow;

  // The most floating texts alive at once: past it the oldest goes early. At 20 taps a
  // second the texts of the last 1.2 s are still rising; the older ones are invisible.
  static constexpr int kMaxFloatingTexts = 40;

  // OnTouchScreen: pays for this frame's tap, if any (Update calls it).
  void OnTouchScreen();
  // Create: one reward at a canvas point (units of the 1080 x 1920 canvas).
  void Create(engine::Vector3 pos);
  void SetGoldenTime(bool didWatchVideo);
  // OnRewards: the golden-time button: the offer to watch a video.
  void OnRewards();
  // OnExchangeMoney: the exchange button.
  void OnExchangeMoney();
  // OnSoundFloatingText: the mute switch.
  void OnSoundFloatingText();
  void SwitchSoundIcon();
  // OnRewardResult: what the ad helper tells about the rewarded video (main thread).
  void OnRewardResult(bool didWatchVideo);

  // What is in front: the offer, the exchange popup or the video.
  bool IsOfferOpen() const { return offerOpen; }
  bool IsExchangeOpen() const;
  bool IsVideoShowing() const { return videoShowing; }

 protected:
  void Start() override;
  void Update() override { OnTouchScreen(); }

 private:
  void OnWatchVideo();
  void TrimFloatingTexts();
  bool IsPopupOpen() const { return offerOpen || IsExchangeOpen() || videoShowing; }

  engine::Ref<ExchangeMoneyPopup> exchangePopup;
  bool offerOpen = false;
  bool videoShowing = false;
  bool toldSaveFailure = false;
};

}  // namespace game
