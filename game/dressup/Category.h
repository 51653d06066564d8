#pragma once
// Category: the 29 item categories, their two-letter codes, side numbers and menus.
//
// An item's identifier is its sprite name, which begins with its category code; pair
// categories (two images on the avatar, left and right) are equipped per side number.
// Every list is built anew on each call, so a caller may change what it receives.

#include <string>
#include <vector>

namespace game {

class Category {
 public:
  Category() = delete;

  // Codes, in the order of getAllBaseCategories().
  static inline const std::string Hat = "ha";
  static inline const std::string FrontHair = "fh";
  static inline const std::string BackHair = "bh";
  static inline const std::string Eye = "ey";
  static inline const std::string Mouth = "mo";
  static inline const std::string Glasses = "gs";
  static inline const std::string FaceCover = "fa";
  static inline const std::string Earring = "ea";
  static inline const std::string Cheek = "ch";
  static inline const std::string Inner = "in";
  static inline const std::string PointHair = "ph";
  static inline const std::string Bottom = "bo";
  static inline const std::string Dress = "dr";
  static inline const std::string Top = "to";
  static inline const std::string Socks = "so";
  static inline const std::string Shoes = "sh";
  static inline const std::string Neck = "ne";
  static inline const std::string Hand = "gl";
  static inline const std::string Skin = "sk";
  static inline const std::string Wing = "wi";
  static inline const std::string TailHair = "th";
  static inline const std::string MidHair = "mh";
  static inline const std::string BodyAcc = "ba";
  static inline const std::string HairRibbon = "hr";
  static inline const std::string Horn = "ho";
  static inline const std::string Eyebrow = "eb";
  static inline const std::string FacePaint = "fp";
  static inline const std::string Tail = "ta";
  static inline const std::string RibbonBack = "rb";

  // Named left and right codes. Equipment records never use these: they name a side as
  // code + "_" + side number. The hand's are formed on the hat's code, as they always were.
  static inline const std::string LeftEye = "ey-L";
  static inline const std::string RightEye = "ey-R";
  static inline const std::string LeftEarring = "ea-L";
  static inline const std::string RightEarring = "ea-R";
  static inline const std::string LeftCheek = "ch-L";
  static inline const std::string RightCheek = "ch-R";
  static inline const std::string LeftPointHair = "ph-L";
  static inline const std::string RightPointHair = "ph-R";
  static inline const std::string LeftSock = "so-L";
  static inline const std::string RightSock = "so-R";
  static inline const std::string LeftShoe = "sh-L";
  static inline const std::string RightShoe = "sh-R";
  static inline const std::string LeftHand = "ha-L";
  static inline const std::string RightHand = "ha-R";
  static inline const std::string LeftWing = "wi-L";
  static inline const std::string RightWing = "wi-R";
  static inline const std::string LeftTailHair = "th-L";
  static inline const std::string RightTailHair = "th-R";
  static inline const std::string LeftMidHair = "mh-L";
  static inline const std::string RightMidHair = "mh-R";
  static inline const std::string LeftHairRibbon = "hr-L";
  static inline const std::string RightHairRibbon = "hr-R";
  static inline const std::string LeftHorn = "ho-L";
  static inline const std::string RightHorn = "ho-R";
  static inline const std::string LeftTail = "ta-L";
  static inline const std::string RightTail = "ta-R";

  // Side numbers; for a pair the side is also the index of its image.
  static constexpr int LeftSide = 0;
  static constexpr int RightSide = 1;
  static constexpr int BothSide = 2;
  static constexpr int NoSide = -1;

  // Menus of the dress-up screen; each value equals its name.
  static inline const std::string HeadMenu = "HeadMenu";
  static inline const std::string FootMenu = "FootMenu";
  static inline const std::string OutfitMenu = "OutfitMenu";
  static inline const std::string FaceMenu = "FaceMenu";
  static inline const std::string AccMenu = "AccMenu";
  static inline const std::string HatMenu = "HatMenu";

  // getAllBaseCategories: the 29 codes, hat first, ribbon back last.
  static std::vector<std::string> getAllBaseCategories();

  // getCategoriesByMenu: the codes of one menu in menu order; empty for any other string
  // (the match is exact and case-sensitive). The skin is in no menu.
  static std::vector<std::string> getCategoriesByMenu(const std::string& menu);

  // getCategoryName: the menu's title, "Dress up" for the hat menu and anything unknown.
  static std::string getCategoryName(const std::string& menu);

  // The small face and hand items drawn bigger as icons, and the large clothing, hair and
  // accessories drawn smaller. The two lists do not overlap.
  static std::vector<std::string> ResizeBiggerCategories();
  static std::vector<std::string> ResizeSmallerCategories();

  // IsPairCategory: true for the 14 codes shown as a left and a right image.
  static bool IsPairCategory(const std::string& code);
};

}  // namespace game
