#pragma once
// The wardrobe's named colours. Families pick 3-6 of these that read as clearly different
// at thumbnail size; one name always means one colour, so the colour buttons agree.

#include "tools/contentgen/dressup/clothes/Wardrobe.h"

namespace contentgen::dressup::clothes::swatch {

inline const Swatch kRose{"rose", "#F7A1BA"};
inline const Swatch kSky{"sky", "#9CC8F2"};
inline const Swatch kMint{"mint", "#9EDDC0"};
inline const Swatch kLemon{"lemon", "#FCE28A"};
inline const Swatch kLilac{"lilac", "#C9B1EC"};
inline const Swatch kPeach{"peach", "#FFBE9C"};
inline const Swatch kCream{"cream", "#FFF3DA"};
inline const Swatch kWhite{"white", "#FBF8F5"};
inline const Swatch kCharcoal{"charcoal", "#6B6675"};
inline const Swatch kNavy{"navy", "#6472AC"};
inline const Swatch kDenim{"denim", "#7D9FCC"};
inline const Swatch kKhaki{"khaki", "#CDBB8E"};
inline const Swatch kRed{"red", "#EE7F8A"};
inline const Swatch kForest{"forest", "#7DB592"};
inline const Swatch kBrown{"brown", "#B48A6E"};
inline const Swatch kGold{"gold", "#F4CF6B"};
inline const Swatch kSilver{"silver", "#D3D7E2"};
inline const Swatch kBlack{"black", "#57525F"};
inline const Swatch kCoral{"coral", "#FF9E8A"};
inline const Swatch kPlain{"", "#FFFFFF"};

}  // namespace contentgen::dressup::clothes::swatch
