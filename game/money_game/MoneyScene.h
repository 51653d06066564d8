#pragma once
// MoneyScene: the "Money" scene — the tap-for-money game with its tap area, twinkling
// stars, floating texts, golden-time badge, money bar and the buttons along the bottom
// (back, golden time, exchange, the note switch).
//
// Objects a script can name: /Canvas/TapArea, /Canvas/FloatTexts/FloatPopupText (one per
// tap, newest last), /Canvas/GoldenTime/{Label,Seconds}, /Canvas/MoneyBar,
// /Canvas/Buttons/{BackButton,GoldenTimeButton,ExchangeButton,SoundButton}.

namespace game {

class MoneyScene {
 public:
  // Register: the scene's templates ("MoneyScene/FloatPopupText").
  static void Register();
  // Build: makes the scene's root objects.
  static void Build();
};

}  // namespace game
