#pragma once
// DisplayLanguage: the languages the game's texts are written in.

namespace game {

enum class DisplayLanguage : int { ENGLISH = 0, JAPANESE = 1, THAI = 2 };

}  // namespace game
