/*
 * Holds the fixed groupings of category codes: the full set, the codes behind each menu, the icon
 * size groups and the left/right pairs. The groupings are separate hand-written lists, so a new
 * category must be added to each one that applies to it.
 */
#include "game/dressup/Category.h"

#include <algorithm>

namespace game {

std::vector<std::string> Category::getAllBaseCategories() {
  return {Hat,   FrontHair, BackHair, Eye,      Mouth,   Glasses,    FaceCover, Earring,
          Cheek, Inner,     PointHair, Bottom,  Dress,   Top,        Socks,     Shoes,
          Neck,  Hand,      Skin,     Wing,     TailHair, MidHair,   BodyAcc,   HairRibbon,
          Horn,  Eyebrow,   FacePaint, Tail,    RibbonBack};
}

// The first code of a menu matters: ChoicePanelController opens the menu on it. The six menus hold
// 5 + 2 + 5 + 6 + 5 + 5 = 28 codes, which with the skin makes all 29.
std::vector<std::string> Category::getCategoriesByMenu(const std::string& menu) {
  if (menu == HeadMenu) return {FrontHair, BackHair, PointHair, MidHair, TailHair};
  if (menu == FootMenu) return {Socks, Shoes};
  if (menu == OutfitMenu) return {Inner, Bottom, Dress, Top, Hand};
  if (menu == FaceMenu) return {Eye, Eyebrow, Mouth, Cheek, FacePaint, Glasses};
  if (menu == AccMenu) return {Neck, BodyAcc, FaceCover, Tail, Wing};
  if (menu == HatMenu) return {Hat, HairRibbon, RibbonBack, Earring, Horn};
  return {};
}

std::string Category::getCategoryName(const std::string& menu) {
  if (menu == HeadMenu) return "Head";
  if (menu == FootMenu) return "Footwear";
  if (menu == OutfitMenu) return "Costume";
  if (menu == FaceMenu) return "Make up";
  if (menu == AccMenu) return "Accessory";
  return "Dress up";
}

// Glasses, socks, shoes and skin are in neither this list nor the smaller one.
std::vector<std::string> Category::ResizeBiggerCategories() {
  return {Eye, Mouth, Cheek, Neck, Earring, FacePaint, Eyebrow, BodyAcc, FaceCover, Hand};
}

std::vector<std::string> Category::ResizeSmallerCategories() {
  return {Dress, Inner, Bottom, Wing, Top, Tail, Hat, RibbonBack, HairRibbon, Horn,
          FrontHair, BackHair, TailHair, MidHair, PointHair};
}

// These codes match the layers with side 0 and 1 in AvatarTemplate. The whole string must match,
// so "ey" is a pair but "ey-L" is not.
bool Category::IsPairCategory(const std::string& code) {
  static const std::vector<std::string> pairs = {Eye,  Earring, Cheek,    PointHair, Socks,
                                                 Shoes, Hand,   Wing,     TailHair,  MidHair,
                                                 HairRibbon, Horn, Eyebrow, Tail};
  return std::find(pairs.begin(), pairs.end(), code) != pairs.end();
}

}  // namespace game
