// Pictograms of the wardrobe categories, in a 100 x 100 box.

#include <cmath>

#include "tools/contentgen/ui/Glyphs.h"
#include "tools/contentgen/ui/Sketch.h"

namespace contentgen::ui {

using namespace contentgen::sketch;

namespace {

// Shared by most glyphs below, so changing one of these numbers restyles many pictograms at once;
// kSmall goes to secondary parts such as the hat brim, the bow loops, the hair tie and the smaller
// face-paint heart.
const ShadeStyle kSoft{5, 3.5, true, 0.3, 0.22, 0.25};
const ShadeStyle kSmall{3, 3, false};

const Rgb kPinkCloth = Hex("#FF9FB4");
const Rgb kBlueCloth = Hex("#9CCBF2");
const Rgb kMint = Hex("#9EDDBE");
const Rgb kLemon = Hex("#FFE07A");
const Rgb kLilac = Hex("#C9B3F0");
// BackHair, FrontHair, PointHair and the lock in HairRibbon all take this colour, so they change
// together. MidHair and TailHair pass their own hex values and do not follow it.
const Rgb kHair = Hex("#F6CF86");
const Rgb kSkin = Hex("#FFE1CF");
const Rgb kBrown = Hex("#A8765A");

void Inner(cairo_t* cr) {  // tank top
  Shaded(cr, [](cairo_t* k) {
    SmoothClosed(k, {{30, 16, true}, {38, 16, true}, {42, 30}, {50, 34}, {58, 30}, {62, 16, true}, {70, 16, true},
                     {72, 40}, {76, 86, true}, {24, 86, true}, {28, 40}});
  }, kMint, kSoft);
}

void Bottom(cairo_t* cr) {  // shorts
  Shaded(cr, [](cairo_t* k) {
    SmoothClosed(k, {{24, 22, true}, {76, 22, true}, {84, 80, true}, {56, 82, true}, {50, 50, true}, {44, 82, true}, {16, 80, true}});
  }, kBlueCloth, kSoft);
  // The waistband seam runs 10 units below the top edge at y 22. Its colour is derived from the
  // cloth, so recolouring the shorts recolours the seam too.
  Stroke(cr, [](cairo_t* k) { cairo_move_to(k, 24, 32); cairo_line_to(k, 76, 32); }, Outline(kBlueCloth), 3);
}

void Dress(cairo_t* cr) {
  Shaded(cr, [](cairo_t* k) {
    SmoothClosed(k, {{36, 10, true}, {44, 14}, {50, 18}, {56, 14}, {64, 10, true}, {66, 38}, {60, 44}, {86, 88, true},
                     {14, 88, true}, {40, 44}, {34, 38}});
  }, kBlueCloth, kSoft);
  // The belt spans x 36 to 64 and y 40 to 48, so it crosses the waist points at x 40 and 60, y 44,
  // with 4 units to spare on each side. Moving the waist means moving the belt.
  Plain(cr, [](cairo_t* k) { RoundRect(k, 36, 40, 28, 8, 4); }, kPinkCloth, 3);
}

void Top(cairo_t* cr) {  // jacket with sleeves
  Shaded(cr, [](cairo_t* k) {
    SmoothClosed(k, {{36, 14, true}, {50, 22}, {64, 14, true}, {88, 30, true}, {94, 58, true}, {80, 62, true}, {76, 46},
                     {76, 88, true}, {24, 88, true}, {24, 46}, {20, 62, true}, {6, 58, true}, {12, 30, true}});
  }, kPinkCloth, kSoft);
  // The front seam starts at y 24 and stops at y 86, two units inside the neckline point at 22 and
  // the hem at 88, so it does not poke out of the jacket.
  Stroke(cr, [](cairo_t* k) { cairo_move_to(k, 50, 24); cairo_line_to(k, 50, 86); }, Outline(kPinkCloth), 3);
  Plain(cr, [](cairo_t* k) { Ellipse(k, 56, 44, 3, 3); Ellipse(k, 56, 60, 3, 3); }, Hex("#FFFFFF"), 2);
}

void Gloves(cairo_t* cr) {
  Shaded(cr, [](cairo_t* k) {
    SmoothClosed(k, {{30, 90, true}, {30, 52}, {18, 40}, {22, 34}, {34, 42}, {34, 18}, {42, 16}, {44, 36}, {46, 12}, {54, 12},
                     {56, 36}, {60, 16}, {68, 18}, {68, 44}, {72, 24}, {80, 26}, {76, 56}, {70, 90, true}});
  }, Hex("#FFFFFF"), kSoft);
  // Drawn after the hand so that it covers the wrist: y 78 to 90 ends level with the glove's lower
  // edge, and x 28 to 72 overhangs the wrist by 2 units on each side.
  Plain(cr, [](cairo_t* k) { RoundRect(k, 28, 78, 44, 12, 5); }, kPinkCloth, 3);
}

void Socks(cairo_t* cr) {
  Shaded(cr, [](cairo_t* k) {
    SmoothClosed(k, {{36, 10, true}, {62, 10, true}, {62, 60}, {80, 70}, {82, 84}, {68, 90}, {40, 86}, {36, 70}});
  }, Hex("#FFFFFF"), kSoft);
  // Three stripes at y 18, 26 and 34. They run from x 38 to 60, inside the leg edges at 36 and 62.
  for (int i = 0; i < 3; ++i) {
    Stroke(cr, [i](cairo_t* k) { cairo_move_to(k, 38, 18 + i * 8); cairo_line_to(k, 60, 18 + i * 8); }, kPinkCloth, 3.5);
  }
}

void Shoes(cairo_t* cr) {
  Shaded(cr, [](cairo_t* k) {
    SmoothClosed(k, {{14, 72, true}, {16, 46}, {30, 38}, {44, 50}, {64, 56}, {84, 62}, {88, 74, true}});
  }, kPinkCloth, kSoft);
  // The sole comes after the upper and hides its lower edge, whose corners sit at y 72 and 74,
  // inside the sole's y 70 to 80.
  Plain(cr, [](cairo_t* k) { RoundRect(k, 12, 70, 78, 10, 4); }, Hex("#D9829A"), 3);
  Stroke(cr, [](cairo_t* k) { SmoothOpen(k, {{30, 46}, {40, 40}, {52, 44}}); }, Hex("#FFFFFF"), 4);
}

void Necklace(cairo_t* cr) {
  Stroke(cr, [](cairo_t* k) { SmoothOpen(k, {{16, 14}, {24, 42}, {50, 58}, {76, 42}, {84, 14}}); }, Hex("#E0B44C"), 4);
  // Seven beads follow half a sine wave, so both ends hang at y 18 and the middle is lowest. Bead
  // 0 lies at (20, 18), bead 1 at (30, 36) because sin(30 degrees) is 0.5, and bead 3 at (50, 54).
  // The divisor 6.0 makes t reach exactly 1 at the last bead; with an integer 6, t would be 0 for
  // the first six.
  for (int i = 0; i < 7; ++i) {
    const double t = i / 6.0;
    const double x = 20 + t * 60, y = 18 + std::sin(t * M_PI) * 36;
    Plain(cr, [x, y](cairo_t* k) { Ellipse(k, x, y, 4.5, 4.5); }, Hex("#FFFFFF"), 2.5);
  }
  Shaded(cr, [](cairo_t* k) { Heart(k, 50, 72, 30); }, kPinkCloth, kSoft);
}

void BodyAcc(cairo_t* cr) {  // a little shoulder bag
  // The strap goes first because its ends at y 44 lie 4 units below the bag's top edge at y 40;
  // the bag painted next covers them, and the strap seems to come from behind.
  Stroke(cr, [](cairo_t* k) { SmoothOpen(k, {{26, 44}, {36, 14}, {64, 14}, {74, 44}}); }, kBrown, 5);
  Shaded(cr, [](cairo_t* k) { RoundRect(k, 18, 40, 64, 46, 14); }, kLilac, kSoft);
  Plain(cr, [](cairo_t* k) { RoundRect(k, 18, 40, 64, 18, 9); }, Lighter(kLilac, 0.3), 3);
  Plain(cr, [](cairo_t* k) { Heart(k, 50, 60, 16); }, kLemon, 2.5);
}

void Wings(cairo_t* cr) {
  for (int side = 0; side < 2; ++side) {
    // Mirrors one outline about x = 50: a point written 50 + d * 46 lands at 4 for the left wing
    // and 96 for the right. The inner points at 46 and 54 leave a gap between the wings. Shape
    // edits therefore belong in the offsets, not in separate left and right copies.
    const double d = side ? 1 : -1;
    Shaded(cr, [d](cairo_t* k) {
      SmoothClosed(k, {{50 + d * 4, 50, true}, {50 + d * 30, 14}, {50 + d * 46, 24}, {50 + d * 40, 48}, {50 + d * 44, 70},
                       {50 + d * 28, 86}, {50 + d * 8, 64}});
    }, Hex("#FFC6D8", 0.92), kSoft);
  }
  Plain(cr, [](cairo_t* k) { Sparkle(k, 28, 34, 12); Sparkle(k, 72, 34, 12); }, Hex("#FFFFFF"), 0);
}

void Tail(cairo_t* cr) {  // a fluffy tail
  Shaded(cr, [](cairo_t* k) {
    SmoothClosed(k, {{22, 86}, {18, 64}, {34, 44}, {56, 38}, {66, 20}, {84, 14}, {88, 34}, {76, 56}, {54, 80}});
  }, Hex("#F7B98C"), kSoft);
  Plain(cr, [](cairo_t* k) { SmoothClosed(k, {{70, 22}, {84, 16}, {86, 32}, {76, 36}}); }, Hex("#FFFFFF"), 2.5);
}

void Hat(cairo_t* cr) {
  // Painted back to front: the brim, then a crown whose base at y 68 is the brim's centre line, so
  // the front half of the brim stays visible. The band and its dot go over the crown, the band's x
  // 25 to 75 matching the crown's sides at that height.
  Shaded(cr, [](cairo_t* k) { Ellipse(k, 50, 68, 44, 14); }, kLemon, kSmall);
  Shaded(cr, [](cairo_t* k) {
    SmoothClosed(k, {{24, 68, true}, {26, 42}, {38, 26}, {62, 26}, {74, 42}, {76, 68, true}});
  }, kLemon, kSoft);
  Plain(cr, [](cairo_t* k) { cairo_rectangle(k, 25, 54, 50, 10); }, kPinkCloth, 3);
  Plain(cr, [](cairo_t* k) { Ellipse(k, 66, 59, 6, 6); }, Hex("#FFFFFF"), 2.5);
}

// Draws a bow centred on (cx, cy) and sized by s, which is not the full width: the outermost loop
// points lie 0.62 * s from the centre. With s = 60 around x 50 they fall at 12.8 and 87.2; with s
// = 76 they fall at about 2.9 and 97.1, close to the edges of the box.
void BowShape(cairo_t* cr, double cx, double cy, double s, const Rgb& c) {
  for (int side = 0; side < 2; ++side) {
    const double d = side ? 1 : -1;
    Shaded(cr, [=](cairo_t* k) {
      SmoothClosed(k, {{cx, cy, true}, {cx + d * s * 0.5, cy - s * 0.4}, {cx + d * s * 0.62, cy - s * 0.05},
                       {cx + d * s * 0.5, cy + s * 0.32}});
    }, c, kSmall);
  }
  // The knot is last because both loops start from the same point (cx, cy), and it covers the
  // place where they meet.
  Shaded(cr, [=](cairo_t* k) { Ellipse(k, cx, cy, s * 0.13, s * 0.13); }, c, kSmall);
}

void HairRibbon(cairo_t* cr) {  // a small bow on a lock of hair
  Shaded(cr, [](cairo_t* k) { SmoothClosed(k, {{30, 20}, {52, 12}, {62, 40}, {58, 90, true}, {40, 70}}); }, kHair, kSoft);
  BowShape(cr, 50, 38, 60, kPinkCloth);
}

void RibbonBack(cairo_t* cr) {  // the big bow worn behind the head
  BowShape(cr, 50, 48, 76, Hex("#FF8FAB"));
  // The two ribbon tails share their top point (50, 52). That lies within the knot, which has a
  // radius of about 9.9 around y 48, so the tails stay joined to the bow; they are painted over
  // it.
  for (int side = 0; side < 2; ++side) {
    const double d = side ? 1 : -1;
    Shaded(cr, [d](cairo_t* k) {
      SmoothClosed(k, {{50, 52}, {50 + d * 12, 56}, {50 + d * 22, 88, true}, {50 + d * 10, 82}, {50 + d * 2, 90, true}});
    }, Hex("#FF8FAB"), kSmall);
  }
}

void Earring(cairo_t* cr) {
  // Cairo measures angles clockwise on screen from the right, so this arc runs from 36 to 288
  // degrees and leaves the hook open at the upper right. Its lowest point, y 22 + 10 = 32, is
  // where the stem starts, and the stem ends at 46, two units inside the drop that is painted over
  // it.
  Stroke(cr, [](cairo_t* k) { cairo_arc(k, 50, 22, 10, M_PI * 0.2, M_PI * 1.6); }, Hex("#E0B44C"), 4);
  Stroke(cr, [](cairo_t* k) { cairo_move_to(k, 50, 32); cairo_line_to(k, 50, 46); }, Hex("#E0B44C"), 3.5);
  Shaded(cr, [](cairo_t* k) { SmoothClosed(k, {{50, 44, true}, {66, 62}, {50, 88, true}, {34, 62}}); }, Hex("#9FD8F0"), kSoft);
}

void Horns(cairo_t* cr) {
  for (int side = 0; side < 2; ++side) {
    const double d = side ? 1 : -1;
    Shaded(cr, [d](cairo_t* k) {
      SmoothClosed(k, {{50 + d * 10, 86, true}, {50 + d * 8, 60}, {50 + d * 18, 32}, {50 + d * 38, 10, true}, {50 + d * 34, 38},
                       {50 + d * 34, 86, true}});
    }, Hex("#D9C6F3"), kSoft);
  }
}

void Skin(cairo_t* cr) {  // four-tone swatch
  const char* tones[] = {"#FFE6D6", "#F6CBA8", "#D9A27A", "#9C6A4E"};
  // Each tone fills a quarter circle, clockwise from the top: i = 0 covers -90 to 0 degrees, the
  // upper right, and i = 3 covers 180 to 270, the upper left. Starting at the centre makes
  // cairo_arc add the first straight side, and closing the path adds the second. The ring and the
  // middle disc come afterwards to cover the outer edge and the point where the quarters meet.
  for (int i = 0; i < 4; ++i) {
    Plain(cr, [i](cairo_t* k) {
      cairo_move_to(k, 50, 50);
      cairo_arc(k, 50, 50, 40, -M_PI / 2 + i * M_PI / 2, i * M_PI / 2);
      cairo_close_path(k);
    }, Hex(tones[i]), 0);
  }
  Stroke(cr, [](cairo_t* k) { Ellipse(k, 50, 50, 40, 40); }, Hex("#A07C6C"), 4);
  Plain(cr, [](cairo_t* k) { Ellipse(k, 50, 50, 9, 9); }, Hex("#FFFFFF"), 3);
}

void BackHair(cairo_t* cr) {
  Shaded(cr, [](cairo_t* k) {
    SmoothClosed(k, {{50, 8}, {80, 18}, {88, 50}, {86, 92, true}, {72, 80}, {62, 92, true}, {50, 80}, {38, 92, true}, {28, 80},
                     {14, 92, true}, {12, 50}, {20, 18}});
  }, kHair, kSoft);
  // The face goes over the hair here, leaving the hair as a frame around it. FrontHair paints in
  // the opposite order so that its fringe falls across the forehead.
  Plain(cr, [](cairo_t* k) { Ellipse(k, 50, 46, 24, 26); }, kSkin, 3);
}

void FrontHair(cairo_t* cr) {
  Plain(cr, [](cairo_t* k) { Ellipse(k, 50, 58, 30, 30); }, kSkin, 3);
  Shaded(cr, [](cairo_t* k) {
    SmoothClosed(k, {{14, 60, true}, {16, 30}, {36, 12}, {64, 12}, {84, 30}, {86, 60, true}, {74, 40}, {66, 52, true}, {58, 36},
                     {50, 50, true}, {42, 36}, {34, 52, true}, {26, 40}});
  }, kHair, kSoft);
}

void PointHair(cairo_t* cr) {  // a single upturned strand
  Shaded(cr, [](cairo_t* k) {
    SmoothClosed(k, {{36, 90, true}, {40, 60}, {36, 34}, {52, 12}, {70, 14, true}, {56, 30}, {56, 60}, {60, 90, true}});
  }, kHair, kSoft);
}

void MidHair(cairo_t* cr) {  // a long side lock
  Shaded(cr, [](cairo_t* k) {
    SmoothClosed(k, {{40, 8}, {62, 12}, {64, 40}, {60, 70}, {66, 92, true}, {48, 84}, {38, 92, true}, {40, 60}, {34, 30}});
  }, Hex("#B98A6A"), kSoft);
}

void TailHair(cairo_t* cr) {  // a pigtail with a tie
  Shaded(cr, [](cairo_t* k) {
    SmoothClosed(k, {{46, 22}, {62, 30}, {68, 56}, {62, 80}, {66, 94, true}, {48, 86}, {36, 94, true}, {38, 70}, {34, 44}});
  }, Hex("#F5A8C2"), kSoft);
  // The tie spans y 10 to 30 and is painted last, over the pigtail's top points at y 22 and 30.
  Shaded(cr, [](cairo_t* k) { Ellipse(k, 50, 20, 12, 10); }, kLemon, kSmall);
}

void Eye(cairo_t* cr) {
  Plain(cr, [](cairo_t* k) { Ellipse(k, 50, 56, 26, 30); }, Hex("#FFFFFF"), 3);
  // The clip must be undone by cairo_restore, since later clips can only shrink it. The current
  // path is not part of the saved state, so cairo_new_path drops leftovers that would otherwise
  // join the clip shape.
  cairo_save(cr);
  cairo_new_path(cr);
  Ellipse(cr, 50, 56, 26, 30);
  cairo_clip(cr);
  cairo_new_path(cr);
  Ellipse(cr, 50, 60, 20, 26);
  // The gradient limits 34 and 86 are the iris's own top and bottom, 60 - 26 and 60 + 26. They
  // have to move with the ellipse, or the colours no longer span it.
  FillVertical(cr, 34, Hex("#3F6FB0"), 86, Hex("#9FD0F5"));
  cairo_new_path(cr);
  Plain(cr, [](cairo_t* k) { Ellipse(k, 50, 60, 9, 12); }, Hex("#2C3550"), 0);
  cairo_restore(cr);
  // Highlights and lash line follow the restore. The lash reaches x 94 while the eyeball ends at
  // 76, so it would be cut off under the clip.
  Plain(cr, [](cairo_t* k) { Ellipse(k, 42, 50, 7, 7); Ellipse(k, 58, 70, 3.5, 3.5); }, Hex("#FFFFFF"), 0);
  Plain(cr, [](cairo_t* k) {
    cairo_move_to(k, 16, 40);
    cairo_curve_to(k, 26, 18, 72, 14, 86, 34);
    cairo_line_to(k, 94, 26);
    cairo_line_to(k, 88, 42);
    // This curve returns below the first one, so the two enclose a filled lash band with a pointed
    // flick at (94, 26).
    cairo_curve_to(k, 72, 30, 34, 28, 20, 44);
    cairo_close_path(k);
  }, Hex("#4A3340"), 0);
}

void Eyebrow(cairo_t* cr) {
  Plain(cr, [](cairo_t* k) {
    cairo_move_to(k, 12, 66);
    cairo_curve_to(k, 30, 30, 70, 26, 90, 50);
    cairo_curve_to(k, 70, 40, 34, 44, 16, 72);
    cairo_close_path(k);
  }, Hex("#8A5A44"), 3);
}

void Mouth(cairo_t* cr) {  // glossy lips
  Shaded(cr, [](cairo_t* k) {
    SmoothClosed(k, {{10, 52, true}, {30, 34}, {50, 42, true}, {70, 34}, {90, 52, true}, {70, 72}, {30, 72}});
  }, Hex("#F27A98"), kSoft);
  Stroke(cr, [](cairo_t* k) { SmoothOpen(k, {{14, 52}, {50, 56}, {86, 52}}); }, Hex("#B94A68"), 3);
}

void Cheek(cairo_t* cr) {
  for (int side = 0; side < 2; ++side) {
    const double x = side ? 70 : 30;
    Plain(cr, [x](cairo_t* k) { Ellipse(k, x, 52, 19, 15); }, Hex("#FF9FB4", 0.8), 0);
    for (int i = 0; i < 3; ++i) {
      // Three slanted ticks, 8 units apart; on the left cheek they start at x 20, 28 and 36 and
      // lean 6 units right as they rise. All stay within the blush ellipse.
      Stroke(cr, [x, i](cairo_t* k) { cairo_move_to(k, x - 10 + i * 8, 60); cairo_line_to(k, x - 4 + i * 8, 44); }, Hex("#F0668A"), 3);
    }
  }
}

void FacePaint(cairo_t* cr) {
  Shaded(cr, [](cairo_t* k) { Star(k, 40, 44, 30, 13); }, kLemon, kSoft);
  Shaded(cr, [](cairo_t* k) { Heart(k, 72, 72, 30); }, kPinkCloth, kSmall);
}

void Glasses(cairo_t* cr) {
  for (int side = 0; side < 2; ++side) {
    const double x = side ? 72 : 28;
    Plain(cr, [x](cairo_t* k) { RoundRect(k, x - 20, 36, 40, 30, 12); }, Hex("#DFF1FF", 0.9), 0);
    Stroke(cr, [x](cairo_t* k) { RoundRect(k, x - 20, 36, 40, 30, 12); }, Hex("#6F6AA6"), 5);
    Plain(cr, [x](cairo_t* k) { Ellipse(k, x - 8, 44, 5, 3); }, Hex("#FFFFFF"), 0);
  }
  // The bridge runs from x 46 to 54, overlapping the lens edges at 48 and 52 by 2 units each so
  // that no gap shows.
  Stroke(cr, [](cairo_t* k) { SmoothOpen(k, {{46, 46}, {50, 42}, {54, 46}}); }, Hex("#6F6AA6"), 4);
}

void FaceCover(cairo_t* cr) {  // a soft face mask
  Stroke(cr, [](cairo_t* k) { SmoothOpen(k, {{18, 42}, {8, 50}, {18, 62}}); SmoothOpen(k, {{82, 42}, {92, 50}, {82, 62}}); },
         Hex("#C9B3C0"), 3.5);
  Shaded(cr, [](cairo_t* k) { SmoothClosed(k, {{18, 34, true}, {50, 30}, {82, 34, true}, {80, 66}, {50, 78}, {20, 66}}); },
         Hex("#FFFFFF"), kSoft);
  for (int i = 0; i < 2; ++i) {
    const double y = 46 + i * 12.0;
    // Two folds at y 46 and 58, each with its middle 2 units higher than its ends.
    Stroke(cr, [y](cairo_t* k) { SmoothOpen(k, {{26, y}, {50, y - 2}, {74, y}}); }, Hex("#E6D6DE"), 3);
  }
  Plain(cr, [](cairo_t* k) { Heart(k, 68, 62, 12); }, kPinkCloth, 2);
}

}  // namespace

// The keys are the category codes that IconSprites looks up, so a code without an entry in either
// glyph table makes the icon build throw.
std::vector<std::pair<std::string, Glyph>> CategoryGlyphs() {
  return {{"in", Inner},      {"bo", Bottom},    {"dr", Dress},     {"to", Top},       {"gl", Gloves},
          {"so", Socks},      {"sh", Shoes},     {"ne", Necklace},  {"ba", BodyAcc},   {"wi", Wings},
          {"ta", Tail},       {"ha", Hat},       {"hr", HairRibbon}, {"rb", RibbonBack}, {"ea", Earring},
          {"ho", Horns},      {"sk", Skin},      {"bh", BackHair},  {"fh", FrontHair}, {"ph", PointHair},
          {"mh", MidHair},    {"th", TailHair},  {"ey", Eye},       {"eb", Eyebrow},   {"mo", Mouth},
          {"ch", Cheek},      {"fp", FacePaint}, {"gs", Glasses},   {"fa", FaceCover}};
}

// Maps the 100 x 100 glyph box onto a square of the given size centred on (cx, cy). Translation
// comes before scaling so that the offset stays in the caller's units: centre (75, 73) with size
// 105 moves the origin to (22.5, 20.5), and glyph point (50, 50) lands back on (75, 73). A null
// glyph draws nothing. The size must not be 0, because a zero scale puts the cairo context into an
// error state.
void DrawGlyph(cairo_t* cr, Glyph glyph, double cx, double cy, double size) {
  if (glyph == nullptr) return;
  cairo_save(cr);
  cairo_translate(cr, cx - size / 2, cy - size / 2);
  cairo_scale(cr, size / 100.0, size / 100.0);
  glyph(cr);
  cairo_restore(cr);
}

// Wardrobe keys are searched first, so they win over an interface glyph of the same name. The
// match is exact, and an unknown name gives nullptr, which the caller has to handle.
Glyph FindGlyph(const std::string& name) {
  for (const auto& [key, glyph] : CategoryGlyphs()) {
    if (key == name) return glyph;
  }
  for (const auto& [key, glyph] : InterfaceGlyphs()) {
    if (key == name) return glyph;
  }
  return nullptr;
}

}  // namespace contentgen::ui
