#pragma once
// SplashScreen: the template of the splash scene ("Splash/SplashScreen"): the logo blooms
// in over the splash background, and game::Splash moves on to the title when it has.

namespace game {

void RegisterSplashScreen();

}  // namespace game
