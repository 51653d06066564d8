// Gloves: the left hand's piece of a pair (the game mirrors it for the right hand): lace
// gloves, long opera gloves, mittens, fingerless gloves and wristbands.

#include <cmath>

#include "tools/contentgen/dressup/clothes/Limbs.h"
#include "tools/contentgen/dressup/clothes/Swatches.h"

namespace contentgen::dressup::clothes {

namespace {

using namespace swatch;

// Finger separations, so a glove still reads as a hand.
void FingerLines(cairo_t* cr, const Landmarks& l, const Color& c) {
  Fold(cr, {Pt{l.wristX + 4, l.handY + 6}, Pt{l.wristX + 2, l.handY + 22}}, c, 2.2, 0.6);
  Fold(cr, {Pt{l.wristX - 6, l.handY + 8}, Pt{l.wristX - 8, l.handY + 24}}, c, 2.2, 0.6);
}

void Glove(cairo_t* cr, const Landmarks& l, const Color& c) {
  Cloth(cr, HandShape(l, 3), c, 3);
  FingerLines(cr, l, c);
}

void LaceGlove(cairo_t* cr, const Landmarks& l, const Color& c) {
  Glove(cr, l, c);
  const ArmFrame f = ArmAt(l, 0.97);
  Cloth(cr, ArmBand(l, 0.9, 1.0, 4), c, 3);
  Scallops(cr, f.x - f.half - 8, f.x + f.half + 8, f.y - 26, 5, Tone(c, c.r + c.g + c.b > 2.6 ? -0.06 : 0.5));
  draw::Flat(cr, [&](cairo_t* ctx) { draw::HeartPath(ctx, f.x + 1, f.y + 2, 12); }, draw::Hex("#F79BB3"), 1.8);
}

void OperaGlove(cairo_t* cr, const Landmarks& l, const Color& c) {
  Cloth(cr, ArmBand(l, 0.54, 1.0, 3), c, 3);
  Glove(cr, l, c);
  const ArmFrame top = ArmAt(l, 0.56);
  Fold(cr, {Pt{top.x + top.nx * (top.half + 3), top.y + top.ny * (top.half + 3) + 8},
            Pt{top.x - top.nx * (top.half + 3), top.y - top.ny * (top.half + 3) + 8}},
       c, 2.2, 0.5);
}

void Mitten(cairo_t* cr, const Landmarks& l, const Color& c) {
  const double x = l.wristX + 2, y = l.handY;
  // One round pouch for the fingers and a thumb on the body side.
  Cloth(cr, {Pt{x + 18, y - 26}, Pt{x + 30, y - 14}, Pt{x + 28, y}, Pt{x + 18, y - 4}}, c, 3);
  Cloth(cr, {Pt{x - 14, y - 38}, Pt{x - 24, y - 8}, Pt{x - 18, y + 26}, Pt{x, y + 38}, Pt{x + 18, y + 24},
             Pt{x + 22, y - 8}, Pt{x + 14, y - 38}},
        c, 3);
  // A fluffy cuff and a little snowflake-like dot pattern.
  const ArmFrame f = ArmAt(l, 0.99);
  const Color fluff = draw::Hex("#FFFDF8");
  Cloth(cr, {Pt{f.x - 22, f.y - 12}, Pt{f.x + 22, f.y - 12}, Pt{f.x + 24, f.y + 8}, Pt{f.x, f.y + 12},
             Pt{f.x - 24, f.y + 8}},
        fluff, 3);
  for (const auto& d : {Pt{x - 6, y + 2}, Pt{x + 8, y + 12}, Pt{x - 4, y + 22}}) {
    draw::FillPath(cr, [&](cairo_t* ctx) { draw::EllipsePath(ctx, d.x, d.y, 3, 3); }, draw::WithAlpha(fluff, 0.9));
  }
}

void Fingerless(cairo_t* cr, const Landmarks& l, const Color& c) {
  // Cut off above the finger joints, so the fingertips show.
  const draw::PathFn glove = Outline(HandShape(l, 3));
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, 600, l.handY + 10);
  cairo_clip(cr);
  ClothPath(cr, glove, c, 3);
  cairo_restore(cr);
  Fold(cr, {Pt{l.wristX - 20, l.handY + 10}, Pt{l.wristX + 2, l.handY + 12}, Pt{l.wristX + 21, l.handY + 6}}, c,
       3, 0.9);
  Cloth(cr, ArmBand(l, 0.92, 1.0, 4), Tone(c, -0.15), 3);
}

void Wristband(cairo_t* cr, const Landmarks& l, const Color& c) {
  Cloth(cr, ArmBand(l, 0.86, 0.99, 6), c, 3);
  const ArmFrame f = ArmAt(l, 0.925);
  draw::Clipped(cr, Outline(ArmBand(l, 0.86, 0.99, 6)), [&](cairo_t* in) {
    draw::SetColor(in, draw::WithAlpha(draw::kWhite, 0.85));
    cairo_rectangle(in, 0, f.y - 3, 600, 6);
    cairo_fill(in);
  });
}

// A pair of bangles round the wrist, one with a charm.
void Bangles(cairo_t* cr, const Landmarks& l, const Color& c) {
  for (double t : {0.9, 0.96}) {
    const ArmFrame f = ArmAt(l, t);
    const double w = f.half + 7;
    draw::Flat(cr, [&](cairo_t* p) {
      cairo_save(p);
      cairo_translate(p, f.x, f.y);
      cairo_rotate(p, std::atan2(f.ny, f.nx));
      draw::RoundRectPath(p, -w, -4.5, 2 * w, 9, 4.5);
      cairo_restore(p);
    }, c, 2.2);
  }
  const ArmFrame f = ArmAt(l, 0.96);
  draw::Flat(cr, [&](cairo_t* p) { draw::HeartPath(p, f.x + 2, f.y + 12, 14); }, draw::Hex("#F79BB3"), 1.8);
  draw::FillPath(cr, [&](cairo_t* p) { draw::EllipsePath(p, f.x - 8, f.y - 2, 5, 2); },
                 draw::WithAlpha(draw::kWhite, 0.7));
}

// A wristwatch: strap round the wrist, a round face with two hands.
void Watch(cairo_t* cr, const Landmarks& l, const Color& c) {
  Cloth(cr, ArmBand(l, 0.9, 0.97, 5), c, 2.8);
  const ArmFrame f = ArmAt(l, 0.935);
  draw::Flat(cr, [&](cairo_t* p) { draw::EllipsePath(p, f.x, f.y, 12, 11); }, draw::Hex("#D3D7E2"), 2.4);
  draw::Flat(cr, [&](cairo_t* p) { draw::EllipsePath(p, f.x, f.y, 8, 7.5); }, draw::Hex("#FFFDF8"), 1.6);
  draw::StrokePath(cr, [&](cairo_t* p) {
    cairo_move_to(p, f.x, f.y);
    cairo_line_to(p, f.x, f.y - 5);
    cairo_move_to(p, f.x, f.y);
    cairo_line_to(p, f.x + 4, f.y + 1);
  }, draw::kInk, 1.6);
}

// A bracer: a laced leather guard over the forearm, studded at the wrist.
void Bracer(cairo_t* cr, const Landmarks& l, const Color& c) {
  const auto band = ArmBand(l, 0.66, 0.98, 7);
  Cloth(cr, band, c, 3);
  for (double t = 0.7; t < 0.95; t += 0.06) {
    const ArmFrame f = ArmAt(l, t);
    Fold(cr, {Pt{f.x - f.nx * 5 - 4, f.y - 4}, Pt{f.x + f.nx * 5 + 4, f.y + 4}}, Tone(c, 0.55), 2.2, 1.0);
  }
  const ArmFrame w = ArmAt(l, 0.96);
  for (int k = -1; k <= 1; k += 2) {
    draw::Flat(cr, [&](cairo_t* p) { draw::EllipsePath(p, w.x + w.nx * k * 9, w.y + w.ny * k * 9, 3.5, 3.5); },
               draw::Hex("#D3D7E2"), 1.4);
  }
}

// A hand chain: a bracelet, a fine chain over the back of the hand and a ring with a gem.
void Rings(cairo_t* cr, const Landmarks& l, const Color& c) {
  const ArmFrame w = ArmAt(l, 0.97);
  const double rx = l.wristX - 2, ry = l.handY + 18;
  draw::StrokePath(cr, [&](cairo_t* p) { draw::SmoothOpen(p, {Pt{w.x, w.y + 4}, Pt{rx - 4, l.handY - 6}, Pt{rx, ry}}); },
                   draw::OutlineOf(c), 4);
  draw::StrokePath(cr, [&](cairo_t* p) { draw::SmoothOpen(p, {Pt{w.x, w.y + 4}, Pt{rx - 4, l.handY - 6}, Pt{rx, ry}}); },
                   c, 2.2);
  Cloth(cr, ArmBand(l, 0.93, 0.99, 5), c, 2.4);
  draw::Flat(cr, [&](cairo_t* p) { draw::RoundRectPath(p, rx - 8, ry - 3, 16, 7, 3.5); }, c, 1.8);
  draw::Flat(cr, [&](cairo_t* p) { draw::HeartPath(p, rx, l.handY - 4, 16); }, draw::Hex("#F79BB3"), 1.8);
}

}  // namespace

void Gloves(CategoryBuilder& b) {
  if (b.Male()) {
    b.Family("fingerless", {kBlack, kCharcoal, kRed}, Fingerless);
    b.Family("wristband", {kRed, kSky, kLemon}, Wristband);
    b.Family("mitten", {kNavy, kForest, kRed}, Mitten);
    b.Family("watch", {kBlack, kBrown, kSky}, Watch);
    b.Family("bangle", {kGold, kSilver, kBlack}, Bangles);
    b.Family("opera", {kWhite, kBlack, kNavy}, OperaGlove);
    b.Family("bracer", {kBrown, kBlack, kRed}, Bracer);
    b.Family("rings", {kSilver, kGold, kBlack}, Rings);
    return;
  }
  b.Family("lace", {kWhite, kRose, kBlack}, LaceGlove);
  b.Family("opera", {kWhite, kBlack, kLilac}, OperaGlove);
  b.Family("mitten", {kRed, kSky, kMint}, Mitten);
  b.Family("bangle", {kGold, kSilver, kRose}, Bangles);
  // Cuts both wear.
  b.Family("fingerless", {kBlack, kRose, kLilac}, Fingerless);
  b.Family("wristband", {kRose, kMint, kLemon}, Wristband);
  b.Family("watch", {kWhite, kRose, kSky}, Watch);
  b.Family("bracer", {kBrown, kRose, kLilac}, Bracer);
  b.Family("rings", {kGold, kSilver, kRose}, Rings);
}

}  // namespace contentgen::dressup::clothes
