#pragma once
// The avatar's fixed landmarks on the shared 600 x 1200 canvas (units, origin top-left,
// y down). Every wardrobe item of both genders is drawn around these, so all 43 layers
// stack without offsets. Female and male bodies share every vertical position, so a saved
// pose never drifts when the gender changes; only widths differ: the boy has broad, square
// shoulders, a thick neck, a straight torso, narrow hips and sturdier limbs.
//
// x values given for one side are for the viewer's LEFT side; the right side is the mirror
// about kCenterX. Pair items draw only that left piece.

namespace contentgen::dressup {

inline constexpr double kCanvasW = 600;
inline constexpr double kCanvasH = 1200;
inline constexpr double kCenterX = 300;

struct Landmarks {
  // Head: a soft egg, about a third of the figure's height.
  double headTop = 112;
  double headCenterY = 292;
  double headHalfW = 142;   // widest half-width of the face, at the cheekbones
  double chinY = 458;
  double hairlineY = 190;   // where front hair starts on the forehead

  // Face.
  double browY = 268;
  double eyeY = 322;        // eye line: centre of the eyes
  double eyeX = 236;        // left eye centre (right: mirrored)
  double eyeHalfW = 40;     // eye item extents around its centre
  double eyeHalfH = 44;
  double noseY = 368;
  double mouthY = 400;      // mouth line: centre of the mouth
  double cheekY = 372;      // blush centre
  double cheekX = 206;
  double earY = 330;        // ear centre
  double earX = 160;        // left ear centre

  // Neck and torso.
  double neckHalfW = 28;
  double shoulderY = 512;
  double shoulderX = 212;   // left shoulder point (where the arm joins)
  double chestY = 572;
  double chestHalfW = 78;
  double waistY = 664;
  double waistHalfW = 58;
  double hipY = 740;
  double hipHalfW = 80;
  double crotchY = 800;

  // Arms (hanging, slightly away from the body).
  double elbowY = 650;
  double elbowX = 186;
  double wristY = 772;
  double wristX = 170;
  double handY = 808;       // centre of the hand

  // Legs.
  double kneeY = 940;
  double kneeX = 262;       // left knee centre
  double ankleY = 1108;
  double ankleX = 268;      // left ankle centre
  double soleY = 1160;      // bottom of the feet: the floor line
  double footX = 262;       // left foot centre

  // Build.
  double limbExtra = 0;     // added to the half-width of arms and legs, skin and cloth alike
  double handScale = 1;     // hands drawn this much larger about their centre (wristX + 2, handY - 2)
  bool squareShoulders = false;  // a flatter line from the neck out to the shoulder point
};

inline constexpr Landmarks kFemale{};

inline constexpr Landmarks kMale = [] {
  Landmarks m;
  m.headHalfW = 144;
  m.neckHalfW = 36;
  m.shoulderX = 194;
  m.chestHalfW = 90;
  m.waistHalfW = 76;   // not far in from the chest: a straight torso
  m.hipHalfW = 78;     // narrower than hers, and far narrower than his shoulders
  m.elbowX = 174;
  m.wristX = 160;
  m.kneeX = 261;       // straight legs down from his narrow hips
  m.ankleX = 270;
  m.footX = 264;
  m.limbExtra = 2.5;
  m.handScale = 1.08;
  m.squareShoulders = true;
  return m;
}();

inline const Landmarks& LandmarksFor(bool male) { return male ? kMale : kFemale; }

// The area a hat covers: front hair stays inside it, so any hat hides its top.
inline constexpr double kHatBrimY = 228;   // hats sit down to about here on the forehead
inline constexpr double kHatHalfW = 176;

}  // namespace contentgen::dressup
