// Art of single features: the gacha machine and its capsule, the reward burst behind a won
// item, the title ribbon of popups, the photo booth's selection frame, and the house ads
// (banner and interstitial card), which advertise the game itself.

#include <cmath>

#include "tools/contentgen/ui/UiParts.h"

namespace contentgen::ui {

using namespace contentgen::sketch;

namespace {

SpriteDef Sprite(const std::string& name, double w, double h, DrawFunction draw) {
  return SpriteDef{name, w, h, 0.5, 0.5, std::move(draw)};
}

const Rgb kGold = Hex("#FFD34D");
const Rgb kMint = Hex("#9EDDBE");
const Rgb kSky = Hex("#9CCBF2");
const Rgb kLilac = Hex("#C9B3F0");

// Paints a white ball, colours its upper half, then adds outline, seam and highlight. All measures
// are fractions of r, so the same routine serves the 80-unit sprite and the 36-unit capsule in the
// machine's chute.
void Capsule(cairo_t* cr, double cx, double cy, double r, const Rgb& top) {
  Shaded(cr, [=](cairo_t* k) { Ellipse(k, cx, cy, r, r); }, color::kWhite, ShadeStyle{r * 0.12, r * 0.07, false});
  // The coloured half is a rectangle from cy - r down to cy, and the clip to the ball rounds it
  // off. Restoring before the stroke keeps the outline's full width.
  cairo_save(cr);
  cairo_new_path(cr);
  Ellipse(cr, cx, cy, r, r);
  cairo_clip(cr);
  Plain(cr, [=](cairo_t* k) { cairo_rectangle(k, cx - r, cy - r, 2 * r, r); }, top, 0);
  cairo_restore(cr);
  // The move_to starts a new subpath, so the seam is a separate line across the middle. Drawn
  // last, it covers the edge between the two colours.
  Stroke(cr, [=](cairo_t* k) { Ellipse(k, cx, cy, r, r); cairo_move_to(k, cx - r, cy); cairo_line_to(k, cx + r, cy); },
         Outline(top), r * 0.07);
  Plain(cr, [=](cairo_t* k) { Ellipse(k, cx - r * 0.4, cy - r * 0.5, r * 0.22, r * 0.14); }, WithAlpha(color::kWhite, 0.7), 0);
}

void GachaMachine(cairo_t* cr) {
  // The dome full of capsules.
  Plain(cr, [](cairo_t* k) { Ellipse(k, 280, 270, 230, 230); }, Hex("#EAF6FF", 0.95), 0);
  // The clip keeps the capsules behind the glass. The first one is centred near (90, 420), about
  // 242 units from the dome's centre and so beyond its radius of 230.
  cairo_save(cr);
  cairo_new_path(cr);
  Ellipse(cr, 280, 270, 230, 230);
  cairo_clip(cr);
  const Rgb tops[] = {color::kPink, kMint, kGold, kSky, kLilac};
  // Counts capsules across all rows. Each of the four rows holds five, so i is 0, 5, 10 and 15 at
  // the row starts, and its parity shifts every other row by 41 units. It also picks the colour,
  // so each row begins with pink.
  int i = 0;
  for (double y = 420; y > 150; y -= 82) {
    for (double x = 90 + (i % 2) * 41; x < 480; x += 86) {
      // The sine of x is a fixed, uneven offset of at most 8 units: the rows look loosely piled,
      // yet the picture is the same on every run.
      Capsule(cr, x, y + std::sin(x) * 8, 40, tops[i % 5]);
      ++i;
    }
  }
  cairo_restore(cr);
  Stroke(cr, [](cairo_t* k) { Ellipse(k, 280, 270, 230, 230); }, Hex("#B8CBE0"), 8);
  Plain(cr, [](cairo_t* k) { Ellipse(k, 200, 150, 60, 34); }, WithAlpha(color::kWhite, 0.6), 0);
  // The body with its knob and chute.
  Shaded(cr, [](cairo_t* k) {
    SmoothClosed(k, {{60, 440, true}, {500, 440, true}, {520, 740, true}, {40, 740, true}});
  }, color::kPink, ShadeStyle{12, 6, true, 0.25, 0.2, 0.12});
  // This collar spans y = 430 to 470 and hides the body's top edge at 440, where the body overlaps
  // the dome.
  Plain(cr, [](cairo_t* k) { RoundRect(k, 40, 430, 480, 40, 20); }, Lighter(color::kPink, 0.3), 5);
  Shaded(cr, [](cairo_t* k) { Ellipse(k, 180, 580, 62, 62); }, kGold, ShadeStyle{6, 5, true});
  Plain(cr, [](cairo_t* k) { RoundRect(k, 166, 530, 28, 100, 14); }, Lighter(kGold, 0.4), 4);
  Plain(cr, [](cairo_t* k) { RoundRect(k, 320, 560, 130, 110, 30); }, Hex("#7A5565"), 5);
  // Centred in the chute, which spans x = 320 to 450, with its lowest point at 666, just above the
  // chute's floor at 670.
  Capsule(cr, 385, 630, 36, kMint);
  Plain(cr, [](cairo_t* k) { Sparkle(k, 500, 60, 60); Sparkle(k, 60, 100, 40); }, kGold, 3);
}

void RewardBurst(cairo_t* cr) {
  const double c = 300;
  // Both stops have the same colour and differ only in alpha, so the glow fades out at radius 300
  // without changing hue.
  cairo_pattern_t* glow = cairo_pattern_create_radial(c, c, 0, c, c, 300);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.96, 0.75, 0.95);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.96, 0.75, 0);
  for (int i = 0; i < 16; ++i) {
    // A ray takes half of its 2π/16 step, so rays and gaps are equally wide, 11.25 degrees each.
    const double a0 = 2 * M_PI * i / 16, a1 = a0 + M_PI / 16;
    cairo_move_to(cr, c, c);
    cairo_line_to(cr, c + std::cos(a0) * 300, c + std::sin(a0) * 300);
    cairo_line_to(cr, c + std::cos(a1) * 300, c + std::sin(a1) * 300);
    cairo_close_path(cr);
  }
  // The disc joins the rays in one path that is filled once; separate fills would add up the
  // translucent colour where they overlap.
  Ellipse(cr, c, c, 150, 150);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  for (const Pt& p : {Pt{120, 110}, Pt{480, 140}, Pt{500, 460}, Pt{100, 470}}) {
    Plain(cr, [p](cairo_t* k) { Sparkle(k, p.x, p.y, 56); }, kGold, 3);
  }
}

void TitleRibbon(cairo_t* cr) {
  for (int side = 0; side < 2; ++side) {
    // The second tail mirrors the first: x starts at the right edge and d reverses every offset,
    // so the notch at 40 becomes 660.
    const double d = side ? -1 : 1, x = side ? 700 : 0;
    Shaded(cr, [=](cairo_t* k) {
      cairo_move_to(k, x, 40);
      cairo_line_to(k, x + d * 110, 40);
      cairo_line_to(k, x + d * 110, 140);
      cairo_line_to(k, x, 140);
      cairo_line_to(k, x + d * 40, 90);
      cairo_close_path(k);
    }, Shade(color::kPink), ShadeStyle{4, 4, false});
  }
  // The band is painted over the tails and covers x from 70 to 630. Their inner ends reach 110 and
  // 590, so 40 units on each side are tucked behind it.
  Shaded(cr, [](cairo_t* k) { RoundRect(k, 70, 14, 560, 106, 24); }, color::kPink, ShadeStyle{6, 5, true, 0.2, 0.2, 0.12});
  Plain(cr, [](cairo_t* k) { RoundRect(k, 100, 24, 500, 20, 10); }, WithAlpha(color::kWhite, 0.5), 0);
}

void SelectFrame(cairo_t* cr) {
  // The dash pattern is confined to the border, so it does not carry over to the handles. The
  // 14-unit inset leaves room for their radius of 11.
  cairo_save(cr);
  const double dash[] = {20, 12};
  cairo_set_dash(cr, dash, 2, 0);
  Stroke(cr, [](cairo_t* k) { RoundRect(k, 14, 14, 372, 372, 24); }, color::kPink, 6);
  cairo_restore(cr);
  for (const Pt& p : {Pt{14, 14}, Pt{386, 14}, Pt{14, 386}, Pt{386, 386}}) {
    PlainOutlined(cr, [p](cairo_t* k) { Ellipse(k, p.x, p.y, 11, 11); }, color::kWhite, color::kPink, 5);
  }
}

void AdBanner(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 0, 1080, 160);
  FillVertical(cr, 0, Hex("#FFE3EA"), 160, Hex("#FFD1DC"));
  cairo_new_path(cr);
  // The icon draws from the origin, so it is moved into place, and the restore puts the later
  // coordinates back. With 16 units above, 128 of icon and 16 below, it is centred in the 160-unit
  // banner.
  cairo_save(cr);
  cairo_translate(cr, 30, 16);
  DrawApplicationIcon(cr, 128);
  cairo_restore(cr);
  Text(cr, "Frillora", 470, 70, 70, color::kWhite, 7, color::kPink);
  // The discs land at x + 40, that is 740, 840 and 940, the same centres as the three glyphs drawn
  // after them.
  for (double x : {700.0, 800.0, 900.0}) {
    Plain(cr, [x](cairo_t* k) { Ellipse(k, x + 40, 80, 44, 44); }, WithAlpha(color::kWhite, 0.8), 0);
  }
  DrawGlyph(cr, FindGlyph("dr"), 740, 80, 70);
  DrawGlyph(cr, FindGlyph("gacha"), 840, 80, 70);
  DrawGlyph(cr, FindGlyph("camera"), 940, 80, 70);
  Plain(cr, [](cairo_t* k) { Sparkle(k, 640, 40, 36); Sparkle(k, 1050, 130, 28); }, kGold, 2.5);
}

void AdCard(cairo_t* cr) {
  const double w = 900, h = 1400;
  cairo_new_path(cr);
  RoundRect(cr, 8, 20, w - 16, h - 24, 60);
  SetColor(cr, WithAlpha(color::kInk, 0.2));
  cairo_fill(cr);
  // Shared by fill and outline so that they coincide. The card ends at y = 1386 and its shadow at
  // 1396.
  const auto card = [=](cairo_t* k) { RoundRect(k, 6, 6, w - 12, h - 20, 60); };
  cairo_new_path(cr);
  card(cr);
  FillVertical(cr, 0, Hex("#FFD1DA"), h, Hex("#FCEED3"));
  cairo_new_path(cr);
  Stroke(cr, card, Outline(color::kPink), 6);
  cairo_save(cr);
  cairo_translate(cr, w / 2 - 200, 150);
  DrawApplicationIcon(cr, 400);
  cairo_restore(cr);
  Text(cr, "Frillora", w / 2, 700, 130, color::kWhite, 12, color::kPink);
  const char* glyphs[] = {"dr", "shop", "gacha", "camera"};
  for (int i = 0; i < 4; ++i) {
    // Centres at 150, 350, 550 and 750, symmetric about the card's middle at 450. A fifth glyph
    // would need a new start and step.
    const double x = 150 + i * 200.0;
    Plain(cr, [x](cairo_t* k) { Ellipse(k, x, 930, 82, 82); }, WithAlpha(color::kWhite, 0.85), 0);
    DrawGlyph(cr, FindGlyph(glyphs[i]), x, 930, 120);
  }
  for (const Pt& p : {Pt{110, 120}, Pt{790, 200}, Pt{800, 560}, Pt{90, 600}, Pt{450, 1200}}) {
    Plain(cr, [p](cairo_t* k) { Sparkle(k, p.x, p.y, 60); }, kGold, 3);
  }
}

}  // namespace

// The drawing routines use fixed coordinates, so each size here must match the extent its routine
// draws. Changing only the size would crop the art or leave empty space.
std::vector<SpriteDef> FeatureSprites() {
  std::vector<SpriteDef> sprites;
  sprites.push_back(Sprite("gacha_machine", 560, 760, GachaMachine));
  sprites.push_back(Sprite("capsule", 180, 180, [](cairo_t* cr) { Capsule(cr, 90, 90, 80, color::kPink); }));
  sprites.push_back(Sprite("reward_burst", 600, 600, RewardBurst));
  sprites.push_back(Sprite("title_ribbon", 700, 150, TitleRibbon));
  sprites.push_back(Sprite("select_frame", 400, 400, SelectFrame));
  sprites.push_back(Sprite("ad_banner", 1080, 160, AdBanner));
  sprites.push_back(Sprite("ad_card", 900, 1400, AdCard));
  return sprites;
}

}  // namespace contentgen::ui
