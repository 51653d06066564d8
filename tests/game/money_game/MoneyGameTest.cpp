// The money scene: what a tap pays and shows, golden time through the rewarded video, the
// locks while something is in front, the note switch, several fingers and failed saves.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "MoneyGameFixture.h"
#include "engine/core/Ref.h"
#include "engine/io/FileFaults.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/Random.h"
#include "game/money_game/GoldenTime.h"

namespace game::testing {
namespace {

using engine::Vector2;

// The amount a floating text shows ("+25" is 25).
int Shown(const FloatPopupText& text) { return std::stoi(text.label.Get()->GetText().substr(1)); }

TEST_F(MoneyGameTest, EveryTapPaysExactlyTheAmountItShowsInThatCurrencyAndIsOnDiskAtOnce) {
  // A fixed seed repeats the same draws from the shared generator, so the closing check that both
  // currencies turned up does not hang on luck.
  Random::Shared().Seed(7);
  Enter();
  const MainGameModel& model = MainGameModel::Instance();
  int coinTaps = 0, diamondTaps = 0;
  for (int i = 0; i < 40; ++i) {
    const Pocket before = PocketInMemory();
    // Each tap has its own point, from (100, 300) to (880, 1470), so the position check below
    // cannot be met by an older text.
    const Vector2 at{100.0f + 20.0f * i, 300.0f + 30.0f * i};
    TapAt(at);
    std::vector<FloatPopupText*> texts = FloatingTexts();
    // One new text for each tap, and none of the earlier ones may have ended yet: the last tap
    // comes about 80 frames after the first.
    ASSERT_EQ(texts.size(), static_cast<std::size_t>(i + 1));
    const FloatPopupText& text = *texts.back();
    EXPECT_EQ(text.label.Get()->GetText().front(), '+');
    const int amount = Shown(text);
    // The currency is read from the colour the player sees and then held against the pocket. A
    // coin-coloured text over a diamond payment fails both balance checks below, because the other
    // currency must not move at all.
    const bool diamond = text.label.Get()->GetColor() == model.DiamondColor();
    EXPECT_TRUE(diamond || text.label.Get()->GetColor() == model.CoinColor());
    (diamond ? diamondTaps : coinTaps)++;
    EXPECT_EQ(PocketInMemory().Coin - before.Coin, diamond ? 0 : amount) << i;
    EXPECT_EQ(PocketInMemory().Diamond - before.Diamond, diamond ? amount : 0) << i;
    EXPECT_GE(amount, diamond ? 1 : 10);
    EXPECT_LE(amount, diamond ? 30 : 100);
    // Saved in the frame of the tap, before any other frame runs.
    EXPECT_EQ(engine::ToJsonText(PocketOnDisk()), engine::ToJsonText(PocketInMemory())) << i;
    // At the tapped point, in canvas units.
    EXPECT_EQ(text.GetGameObject().GetTransform().AnchoredPosition(), at);
  }
  EXPECT_GT(coinTaps, 0);
  EXPECT_GT(diamondTaps, 0);
}

TEST_F(MoneyGameTest, GoldenTimeDrawsEachMultiplierAboutEquallyOftenAndMultipliesTheWholeTap) {
  MakeMoneyController& game = Enter();
  std::map<int, int> drawn;
  const int times = 4000;
  // Golden time is switched on directly, without a video, and each call has to draw a new
  // multiplier even though golden time is already running.
  for (int i = 0; i < times; ++i) {
    game.SetGoldenTime(true);
    ++drawn[game.extraAmountInGoldenTime];
  }
  // Counted before the loop below, whose drawn[multiplier] would itself add a missing key with the
  // value 0. With exactly four keys and each expected one near its share, no fifth multiplier can
  // have been drawn.
  ASSERT_EQ(drawn.size(), 4u);
  for (int multiplier : {3, 5, 8, 10}) {
    // Each multiplier is expected 1000 times out of 4000, give or take 150, so counts from 850 to
    // 1150 pass.
    EXPECT_NEAR(drawn[multiplier], times / 4, times / 4 * 0.15) << multiplier;
  }
  // Every tap now pays its base amount times the multiplier, coins and diamonds alike.
  for (int i = 0; i < 30; ++i) {
    const Pocket before = PocketInMemory();
    TapAt({540, 960});
    const int multiplier = game.extraAmountInGoldenTime;
    const int amount = Shown(*FloatingTexts().back());
    // The multiplier applies to the finished amount, so dividing must give back a base amount in
    // the usual range: a shown 60 at multiplier 5 is a base of 12, which fits the 10 to 100 of
    // coins.
    EXPECT_EQ(amount % multiplier, 0) << amount;
    const bool diamond = PocketInMemory().Diamond != before.Diamond;
    EXPECT_GE(amount / multiplier, diamond ? 1 : 10);
    EXPECT_LE(amount / multiplier, diamond ? 30 : 100);
    // The changes of both balances are added up, so the check holds for either currency and fails
    // if the pocket gained more or less than the text says.
    EXPECT_EQ(PocketInMemory().Coin + PocketInMemory().Diamond - before.Coin - before.Diamond, amount);
  }
}

TEST_F(MoneyGameTest, GoldenTimeLastsTwentySecondsOfGameTimeWhateverTheFrameTimes) {
  MakeMoneyController& game = Enter();
  GoldenTime& badge = *game.goldenTime.Get();
  EXPECT_FALSE(badge.GetGameObject().IsActiveSelf()) << "hidden until golden time starts";
  struct Case {
    const char* name;
    std::vector<double> steps;  // repeated in turn
  };
  // The steps differ in size and evenness, so a countdown made of frames instead of seconds would
  // fail: twenty seconds are about 1200 frames at 60 fps but 200 at 10 fps.
  const Case cases[] = {{"60 fps", {1.0 / 60}}, {"30 fps", {1.0 / 30}}, {"10 fps", {0.1}},
                        {"odd", {0.0137}},      {"uneven", {0.004, 0.093, 0.017, 0.051}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game.SetGoldenTime(true);
    EXPECT_TRUE(badge.GetGameObject().IsActiveSelf());
    EXPECT_EQ(badge.label.Get()->GetText(), "x " + std::to_string(game.extraAmountInGoldenTime));
    EXPECT_FLOAT_EQ(badge.Fill(), 1.0f);
    double elapsed = 0;
    bool sawHalf = false;
    // The frame limit only ends the loop if golden time does not stop by itself. The smallest
    // average step, 0.0137, needs about 1460 frames.
    for (std::size_t frame = 0; game.isGoldenTime && frame < 100000; ++frame) {
      const double step = c.steps[frame % c.steps.size()];
      runtime.SetFixedTimeStep(step);
      Frames(1);
      // Each step is rounded to float before it is added, so the sum can miss a round number by a
      // hair. The 1e-6 in the checks on twenty seconds allows for that.
      elapsed += static_cast<float>(step);
      // Checked once, in the first frame at or past ten seconds. At 10 fps that is the hundredth
      // frame, with the badge half full.
      if (!sawHalf && elapsed >= 10.0) {
        sawHalf = true;
        EXPECT_NEAR(badge.Fill(), 1.0 - elapsed / 20.0, 1e-3);
        EXPECT_EQ(badge.secondsLabel.Get()->GetText(), std::to_string(badge.SecondsLeft()) + " s");
      }
      if (game.isGoldenTime) {
        EXPECT_LT(elapsed, 20.0 - 1e-6);
      }
    }
    EXPECT_FALSE(game.isGoldenTime);
    EXPECT_GE(elapsed, 20.0 - 1e-6);
    // The longest step is 0.1 s, so golden time has to end in the first frame that reaches twenty
    // seconds, not one later.
    EXPECT_LT(elapsed, 20.0 + 0.1);
    EXPECT_FALSE(badge.GetGameObject().IsActiveSelf());
  }
}

TEST_F(MoneyGameTest, TapsOnButtonsAndOnFullScreenAdsPayNothing) {
  MakeMoneyController& game = Enter();
  const Pocket before = PocketInMemory();
  TapOn("Buttons/SoundButton");  // the switch does its job and pays nothing
  EXPECT_TRUE(game.isMute);
  TapOn("Buttons/SoundButton");
  EXPECT_FALSE(game.isMute);
  // An ad's close button on a canvas above everything.
  engine::GameObject* ad = engine::GameObject::Create("AdCanvas");
  // The high sorting order puts this canvas in front of the game's own, so the tap below lands on
  // the ad's button and not on the tap area.
  ad->AddComponent<engine::Canvas>()->SetSortingOrder(30000);
  engine::GameObject* close = engine::GameObject::Create("Close", ad);
  close->GetTransform().SetSizeDelta({200, 200});
  close->AddComponent<engine::Image>();
  int closes = 0;
  close->AddComponent<engine::Button>()->onClick.AddListener([&] { ++closes; });
  Frames(1);
  TapAt({540, 960});
  EXPECT_EQ(closes, 1);
  engine::Object::Destroy(ad);
  // While a full-screen ad covers the screen, no tap is the game's.
  Sdk().fullScreenShowing = true;
  TapAt({300, 500});
  // The balances are compared with those from the start of the test, so this covers all the taps
  // so far: two on the switch, one on the ad's button and one under the full-screen ad.
  EXPECT_EQ(PocketInMemory().Coin, before.Coin);
  EXPECT_EQ(PocketInMemory().Diamond, before.Diamond);
  EXPECT_TRUE(FloatingTexts().empty());
  Sdk().fullScreenShowing = false;
  TapAt({300, 500});
  EXPECT_EQ(FloatingTexts().size(), 1u);
  // The back button leaves without paying.
  const Pocket beforeBack = PocketInMemory();
  TapOn("Buttons/BackButton");
  Frames(1);
  EXPECT_NE(engine::SceneManager::GetActiveSceneName(), "Money");
  EXPECT_EQ(engine::ToJsonText(PocketOnDisk()), engine::ToJsonText(beforeBack));
}

class MoneyOfferTest : public MoneyGameTest {
 protected:
  // The scene is entered before the ads are set up, as this test skips the title screen. Video()
  // needs Setup to have run, since it takes the last rewarded ad of the list. The game pointer is
  // good only while this money scene stays loaded.
  MoneyOfferTest() {
    game = &Enter();
    AdmobsHelper::Instance().Setup();  // the title screen does this
  }
  ScriptedRewarded& Video() { return *Sdk().rewarded.back(); }
  // Pays: whether a tap on the middle of the screen pays now.
  bool Pays() {
    const std::size_t texts = FloatingTexts().size();
    const Pocket before = PocketInMemory();
    Pointer(engine::InputEventType::PointerDown, {540, 400});
    Frames(1);
    Pointer(engine::InputEventType::PointerUp, {540, 400});
    Frames(1);
    const bool paid = PocketInMemory().Coin != before.Coin || PocketInMemory().Diamond != before.Diamond;
    EXPECT_EQ(paid, FloatingTexts().size() > texts);
    return paid;
  }
  // A failed ASSERT here leaves only this helper; the calling test goes on.
  void PressOffer(const char* button) {
    engine::GameObject* popup = MessagePopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Press(popup, std::string("Window/") + button));
  }
  MakeMoneyController* game = nullptr;
};

TEST_F(MoneyOfferTest, WatchingTheVideoStartsGoldenTimeAndTapsLockedMeanwhile) {
  Frames(2);
  ASSERT_TRUE(Press(Canvas(), "Buttons/GoldenTimeButton"));
  Frames(30);
  ASSERT_NE(MessagePopup(), nullptr);
  // The {0} of the term is filled with the four multipliers, joined by the term "or".
  EXPECT_EQ(TextAt(MessagePopup(), "Window/Message"), "Every tap pays 3 or 5 or 8 or 10 times!");
  EXPECT_EQ(TextAt(MessagePopup(), "Window/LeftButton"), "Cancel");
  EXPECT_EQ(TextAt(MessagePopup(), "Window/RightButton"), "Watch");
  EXPECT_FALSE(Pays()) << "the offer is in front";
  // Set before the press, because the press on Watch decides between showing the video and saying
  // that there is none yet.
  Video().loaded = true;
  PressOffer("RightButton");
  Frames(1);
  EXPECT_EQ(MessagePopup(), nullptr) << "the offer went without its close action";
  EXPECT_TRUE(game->isLockTouch);
  EXPECT_FALSE(Pays()) << "the video is in front";
  // The ad being shown is held by its own pointer, so both events go to it even if the list gets a
  // new last entry in between.
  auto video = Sdk().rewarded[Sdk().rewarded.size() - 1];
  RaiseOnSdkThread([&] {
    video->onUserEarnedReward.Raise({"reward", 1});
    video->onAdClosed.Raise();
  });
  // The events come from another thread, and their effect is looked for only after a frame has run
  // on the game's side.
  Frames(1);
  EXPECT_TRUE(game->isGoldenTime);
  EXPECT_FALSE(game->isLockTouch);
  EXPECT_TRUE(game->goldenTime.Get()->GetGameObject().IsActiveSelf());
  EXPECT_TRUE(Pays());
  // The offer again during golden time only says so.
  ASSERT_TRUE(Press(Canvas(), "Buttons/GoldenTimeButton"));
  Frames(30);
  EXPECT_EQ(TextAt(MessagePopup(), "Window/Message"), "Golden time is on");
  EXPECT_EQ(TextAt(MessagePopup(), "Window/MiddleButton"), "Close");
  // This message, unlike the offer, has no video to wait for and must not leave taps locked.
  EXPECT_FALSE(game->isLockTouch);
}

TEST_F(MoneyOfferTest, CancelNotReadyAndFailedToShowEachLeaveTapsAsTheyShouldBe) {
  // Cancel: the close action unlocks once the offer has closed.
  ASSERT_TRUE(Press(Canvas(), "Buttons/GoldenTimeButton"));
  Frames(30);
  PressOffer("LeftButton");
  Frames(40);
  EXPECT_FALSE(game->isLockTouch);
  EXPECT_FALSE(game->IsOfferOpen());
  EXPECT_TRUE(Pays());

  // Not ready: the message waits behind the offer, taps are unlocked at once.
  ASSERT_TRUE(Press(Canvas(), "Buttons/GoldenTimeButton"));
  Frames(30);
  Video().loaded = false;
  PressOffer("RightButton");
  // The lock is checked before any frame runs, so the press itself has to release it. The offer is
  // still open, which is why the message counts as queued.
  EXPECT_FALSE(game->isLockTouch);
  EXPECT_EQ(CommonPopup::Instance().QueuedCount(), 1u);
  PressOffer("LeftButton");  // cancel: the offer closes, the waiting message opens
  Frames(40);
  EXPECT_EQ(TextAt(MessagePopup(), "Window/Message"), "No video yet");
  EXPECT_FALSE(game->isGoldenTime);
  PressOffer("MiddleButton");
  Frames(40);

  // Failed to show: ready, but another ad took the screen; taps unlock without a reward.
  ASSERT_TRUE(Press(Canvas(), "Buttons/GoldenTimeButton"));
  Frames(30);
  Video().loaded = true;
  auto video = Sdk().rewarded.back();
  PressOffer("RightButton");
  Frames(1);
  // The lock is held from the press until the ad reports back, so the failure event is what
  // releases it here.
  EXPECT_TRUE(game->isLockTouch);
  RaiseOnSdkThread([&] { video->onAdFailedToShow.Raise("Another ad is showing."); });
  Frames(1);
  EXPECT_FALSE(game->isLockTouch);
  EXPECT_FALSE(game->isGoldenTime);
  EXPECT_TRUE(Pays());
}

TEST_F(MoneyOfferTest, AResultAfterThePlayerLeftReachesNothing) {
  ASSERT_TRUE(Press(Canvas(), "Buttons/GoldenTimeButton"));
  Frames(30);
  Video().loaded = true;
  auto video = Sdk().rewarded.back();
  PressOffer("RightButton");
  Frames(1);
  // The Ref reads as null once its controller is destroyed, whereas the fixture's plain game
  // pointer would dangle after the scene change.
  engine::Ref<MakeMoneyController> left = game;
  runtime.LoadSceneNow("Empty");
  Frames(1);
  ASSERT_EQ(left.Get(), nullptr);
  // The callbacks were registered by a controller that is gone by now. Reward and close must both
  // pass without an exception in the log and without bringing the money scene back.
  RaiseOnSdkThread([&] {
    video->onUserEarnedReward.Raise({"reward", 1});
    video->onAdClosed.Raise();
  });
  Frames(2);
  for (const std::string& line : world.errors) EXPECT_EQ(line.find("exception"), std::string::npos) << line;
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "Empty");
}

TEST_F(MoneyOfferTest, ASecondPressBehindAnOpenPopupIsIgnored) {
  ASSERT_TRUE(Press(Canvas(), "Buttons/ExchangeButton"));
  Frames(30);
  ASSERT_TRUE(game->IsExchangeOpen());
  EXPECT_FALSE(Pays());
  // Neither button opens anything more behind the exchange popup.
  ASSERT_TRUE(Press(Canvas(), "Buttons/GoldenTimeButton"));
  // Both presses do reach their buttons, as the asserts require; it is the controller that has to
  // ignore them while a popup is open.
  ASSERT_TRUE(Press(Canvas(), "Buttons/ExchangeButton"));
  Frames(30);
  EXPECT_EQ(MessagePopup(), nullptr);
  // The exchange popup is found by its object name, because it is not one of the common popups
  // that MessagePopup() returns.
  engine::GameObject* exchange = runtime.FindObject("ExhangeMoneyPopup");
  ASSERT_NE(exchange, nullptr);
  ASSERT_TRUE(Press(exchange, "Window/CloseButton"));
  Frames(40);
  EXPECT_FALSE(game->IsExchangeOpen());
  EXPECT_FALSE(game->isLockTouch);
  EXPECT_TRUE(Pays());
}

TEST_F(MoneyGameTest, TheNoteSwitchIsStoredAndReadBackAfterARestart) {
  MakeMoneyController& game = Enter();
  EXPECT_FALSE(game.isMute);
  EXPECT_EQ(game.soundIcon.Get()->GetSprite()->name, "sound");
  TapAt({540, 600});
  EXPECT_FALSE(FloatingTexts().back()->NotePath().empty()) << "a note plays";
  ASSERT_TRUE(Press(Canvas(), "Buttons/SoundButton"));
  EXPECT_EQ(game.soundIcon.Get()->GetSprite()->name, "noSound");
  TapAt({540, 600});
  EXPECT_TRUE(FloatingTexts().back()->NotePath().empty()) << "muted: no note";
  // Muting leaves the audio source on the text and only takes the note away, so code that uses the
  // source still finds one.
  EXPECT_NE(FloatingTexts().back()->se, nullptr) << "the source is there, silent";

  // A new run: the store is read again from its file.
  runtime.LoadSceneNow("Empty");
  engine::PlayerPrefs::Reload();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("kSoundMuteKey", 0), 1);
  runtime.LoadSceneNow("Money");
  Frames(1);
  EXPECT_TRUE(Controller()->isMute);
  EXPECT_EQ(Controller()->soundIcon.Get()->GetSprite()->name, "noSound");
}

TEST_F(MoneyGameTest, WithSeveralFingersOnlyTheFirstFingersReleaseCounts) {
  Enter();
  using engine::InputEventType;
  // Finger 1 goes down first and stays the one that counts, even though finger 2 is lifted before
  // it.
  Pointer(InputEventType::PointerDown, {200, 500}, 1);
  Frames(1);
  Pointer(InputEventType::PointerDown, {800, 500}, 2);
  Frames(1);
  Pointer(InputEventType::PointerUp, {800, 500}, 2);  // the second finger: not the first touch
  Frames(1);
  EXPECT_TRUE(FloatingTexts().empty());
  Pointer(InputEventType::PointerUp, {210, 510}, 1);
  Frames(1);
  ASSERT_EQ(FloatingTexts().size(), 1u);
  // The reward appears where the finger was lifted, (210, 510), not where it was pressed, (200,
  // 500).
  EXPECT_EQ(FloatingTexts()[0]->GetGameObject().GetTransform().AnchoredPosition(), (Vector2{210, 510}));
  Frames(3);
  EXPECT_EQ(FloatingTexts().size(), 1u) << "a release counts in its own frame only";
  // Both fingers up in one frame: one tap.
  Pointer(InputEventType::PointerDown, {200, 500}, 3);
  Pointer(InputEventType::PointerDown, {800, 500}, 4);
  Frames(1);
  Pointer(InputEventType::PointerUp, {200, 500}, 3);
  Pointer(InputEventType::PointerUp, {800, 500}, 4);
  Frames(1);
  // The text of the earlier tap is still there, so two in all means that the double release paid
  // once.
  EXPECT_EQ(FloatingTexts().size(), 2u);
}

TEST_F(MoneyGameTest, ATapWhoseSaveFailsIsUndoneToldOnceAndTheGameGoesOn) {
  Enter();
  const std::filesystem::path pocket = world.DataFolder() / "pocketSavedFileName.json";
  const Pocket onDisk = PocketOnDisk();
  // The suffix is added to a temporary copy, so pocket itself keeps naming the original file,
  // which now lies beside it with .kept at its end.
  std::filesystem::rename(pocket, std::filesystem::path(pocket) += ".kept");
  std::filesystem::create_directory(pocket);  // the file cannot be replaced any more
  // Three failed saves in a row, while the checks below allow one message on screen and none
  // queued behind it.
  for (int i = 0; i < 3; ++i) TapAt({540, 700});
  EXPECT_EQ(engine::ToJsonText(PocketInMemory()), engine::ToJsonText(onDisk)) << "memory agrees with the disk";
  EXPECT_TRUE(FloatingTexts().empty()) << "nothing was paid, so nothing is shown";
  Frames(30);
  ASSERT_NE(MessagePopup(), nullptr);
  EXPECT_EQ(CommonPopup::Instance().QueuedCount(), 0u) << "told once";
  const std::string message = TextAt(MessagePopup(), "Window/Message");
  // rfind with position 0 looks only at the start of the string, so this means that the message
  // begins with that sentence.
  EXPECT_EQ(message.rfind("This tap could not be saved.\n", 0), 0u) << message;
  EXPECT_NE(message.find("(Is a directory)"), std::string::npos) << "the error's own text: " << message;
  // The directory has to go first, since a file cannot be renamed over a directory. It must still
  // be empty for remove to succeed.
  std::filesystem::remove(pocket);
  std::filesystem::rename(std::filesystem::path(pocket) += ".kept", pocket);
  Press(MessagePopup(), "Window/MiddleButton");
  Frames(40);
  TapAt({540, 700});
  EXPECT_EQ(FloatingTexts().size(), 1u);
  EXPECT_EQ(engine::ToJsonText(PocketOnDisk()), engine::ToJsonText(PocketInMemory()));
}

TEST_F(MoneyGameTest, TwentyTapsASecondNeverDropOrDoubleARewardAndTheTextsStayBounded) {
  Enter();
  const Pocket start = PocketInMemory();
  long long shown = 0;
  std::size_t most = 0;
  // 20 taps a second at 60 frames a second: press, release, one quiet frame; for 6 s.
  for (int tap = 0; tap < 120; ++tap) {
    Pointer(engine::InputEventType::PointerDown, {540, 960});
    Frames(1);
    Pointer(engine::InputEventType::PointerUp, {540, 960});
    Frames(1);
    // Read straight after the release, while this tap's text is the newest. Adding up the texts at
    // the end would miss those already gone.
    shown += Shown(*FloatingTexts().back());
    Frames(1);
    most = std::max(most, FloatingTexts().size());
  }
  // The cast on the first operand makes the whole sum 64-bit, since it is worked out from left to
  // right.
  const long long paid = static_cast<long long>(PocketInMemory().Coin) - start.Coin + PocketInMemory().Diamond -
                         start.Diamond;
  EXPECT_EQ(paid, shown);
  EXPECT_LE(most, static_cast<std::size_t>(MakeMoneyController::kMaxFloatingTexts));
  EXPECT_EQ(engine::ToJsonText(PocketOnDisk()), engine::ToJsonText(PocketInMemory()));
}

// A pocket on a read-only disk: the tap is told as that, never as a full disk.
TEST_F(MoneyGameTest, ATapOnAReadOnlyDiskSaysSo) {
  Enter();
  engine::FileFaults::Set([](engine::FileOperation op, const std::filesystem::path& path) {
    // The prefix also matches names that go on after it, such as a temporary file beside the
    // pocket. Returning 0 lets an operation through, so other files open as usual.
    return op == engine::FileOperation::Open && path.filename().string().starts_with("pocketSavedFileName") ? EROFS : 0;
  });
  TapAt({540, 700});
  // Cleared before the first ASSERT that could end the test early, because the faults are set for
  // the whole process and would reach the tests that follow.
  engine::FileFaults::Clear();
  Frames(30);
  ASSERT_NE(MessagePopup(), nullptr);
  const std::string message = TextAt(MessagePopup(), "Window/Message");
  EXPECT_NE(message.find("The data folder is read-only."), std::string::npos) << message;
  EXPECT_NE(message.find("(Read-only file system)"), std::string::npos) << message;
  EXPECT_EQ(message.find("full"), std::string::npos) << message;
  EXPECT_EQ(message.find("free space"), std::string::npos) << message;
  EXPECT_TRUE(FloatingTexts().empty());
}

}  // namespace
}  // namespace game::testing
