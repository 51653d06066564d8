// Glasses: frames around both eyes on the face, in front of the eyes and behind face covers
// and hair. Lenses are only a faint tint (sunglasses excepted) so the eyes still show.

#include <cmath>

#include "tools/contentgen/dressup/accessories/Accessories.h"

namespace contentgen::dressup::accessories {

namespace {

using namespace clothes::swatch;

// The kind drives two steps: LensPath picks the outline from it, and Frames picks the height and
// ends of the bridge. LensPath has no default case, so a new value without its own case adds
// nothing to the path.
enum class Lens { kRound, kSquare, kCatEye, kHeart, kStar, kAviator, kOval, kHexagon };

// One lens shape around the left eye; the right one is its mirror.
void LensPath(cairo_t* cr, const Landmarks& l, Lens kind) {
  const double x = l.eyeX, y = l.eyeY + 4;
  switch (kind) {
    case Lens::kRound:
      draw::EllipsePath(cr, x, y, 48, 46);
      break;
    case Lens::kSquare:
      // The box runs from x - 52 to x + 52, and Frames starts the square bridge at that same 52,
      // so the two must change together.
      draw::RoundRectPath(cr, x - 52, y - 38, 104, 78, 18);
      break;
    case Lens::kCatEye:
      draw::SmoothClosed(cr, {Pt{x - 62, y - 40, true}, Pt{x - 10, y - 38}, Pt{x + 46, y - 30},
                              Pt{x + 44, y + 14}, Pt{x + 6, y + 40}, Pt{x - 38, y + 28}, Pt{x - 52, y - 6}});
      break;
    case Lens::kHeart:
      draw::HeartPath(cr, x, y - 2, 104);
      break;
    case Lens::kStar:
      draw::StarPath(cr, x, y - 2, 62, 34, 5, 0);
      break;
    case Lens::kOval:
      // Small half-moon readers sitting low on the nose.
      draw::SmoothClosed(cr, {Pt{x - 42, y - 6, true}, Pt{x + 40, y - 8, true}, Pt{x + 36, y + 22}, Pt{x, y + 36},
                              Pt{x - 36, y + 24}});
      break;
    case Lens::kHexagon:
      draw::SmoothClosed(cr, {Pt{x - 26, y - 42, true}, Pt{x + 26, y - 42, true}, Pt{x + 50, y, true},
                              Pt{x + 26, y + 42, true}, Pt{x - 26, y + 42, true}, Pt{x - 50, y, true}});
      break;
    case Lens::kAviator:
      draw::SmoothClosed(cr, {Pt{x - 50, y - 34}, Pt{x + 46, y - 36}, Pt{x + 44, y + 2}, Pt{x + 14, y + 40},
                              Pt{x - 30, y + 36}, Pt{x - 52, y + 2}});
      break;
  }
}

void Frames(cairo_t* cr, const Landmarks& l, const Color& c, Lens kind, const Color& lens, double width) {
  const Color frame = c;
  // Adds both lenses to one path, so a single fill, clip or stroke handles the pair. cairo_restore
  // undoes the mirroring but not the path, because cairo does not keep the path in the saved
  // state.
  auto both = [&](cairo_t* ctx) {
    LensPath(ctx, l, kind);
    cairo_save(ctx);
    draw::MirrorCanvas(ctx, kCenterX);
    LensPath(ctx, l, kind);
    cairo_restore(ctx);
  };
  // Temples running back to the ears, under the rims.
  clothes::BothSides(cr, [&](cairo_t* ctx) {
    // The line starts 44 left of the eye, just inside a round lens of radius 48, so the rim drawn
    // later covers the join.
    draw::StrokePath(ctx, [&](cairo_t* p) {
      cairo_move_to(p, l.eyeX - 44, l.eyeY - 6);
      cairo_line_to(p, l.earX + 8, l.earY - 14);
    }, draw::OutlineOf(frame), width * 0.6);
  });
  draw::FillPath(cr, both, lens);
  // The lens shine: one soft diagonal stripe per lens.
  draw::Clipped(cr, both, [&](cairo_t* in) {
    draw::SetColor(in, draw::WithAlpha(draw::kWhite, 0.45));
    // The stripes share one slant and are not mirrored. Each spans x - 30 to x + 4, so the extra
    // 30 moves the right one to between 0 and 34 past its eye.
    for (double x : {l.eyeX, 2 * kCenterX - l.eyeX + 30}) {
      cairo_move_to(in, x - 30, l.eyeY + 10);
      cairo_line_to(in, x - 8, l.eyeY - 36);
      cairo_line_to(in, x + 4, l.eyeY - 36);
      cairo_line_to(in, x - 18, l.eyeY + 10);
      cairo_close_path(in);
    }
    cairo_fill(in);
  });
  // Rims: a dark edge under a coloured one, so thin frames still read on any skin.
  draw::StrokePath(cr, both, draw::OutlineOf(frame), width + 3);
  // With a width of 5 the dark stroke below is 8 wide, which leaves 1.5 units of edge showing on
  // each side.
  draw::StrokePath(cr, both, frame, width);
  // The bridge.
  const double bridgeY = l.eyeY - (kind == Lens::kHeart ? 16 : 4);
  // Where the bridge meets the rim, measured from the eye: 52 is half the square lens and 44
  // matches the inner side of the cat-eye outline.
  const double inner = l.eyeX + (kind == Lens::kSquare ? 52 : kind == Lens::kCatEye ? 44 : 46);
  // The right end is the left one reflected about kCenterX, and the middle rises 8 units. This
  // pass is the dark edge.
  draw::StrokePath(cr, [&](cairo_t* p) {
    draw::SmoothOpen(p, {Pt{inner, bridgeY}, Pt{kCenterX, bridgeY - 8}, Pt{2 * kCenterX - inner, bridgeY}});
  }, draw::OutlineOf(frame), width + 2);
  // Repeats the points of the pass above, so both lists must stay equal or the edge will show
  // unevenly. A width of 4.5 gives 3.5 over 6.5.
  draw::StrokePath(cr, [&](cairo_t* p) {
    draw::SmoothOpen(p, {Pt{inner, bridgeY}, Pt{kCenterX, bridgeY - 8}, Pt{2 * kCenterX - inner, bridgeY}});
  }, frame, width - 1);
}

Color Clear() { return draw::WithAlpha(draw::Hex("#DDEEFF"), 0.18); }

// Family takes a function of canvas, landmarks and colour, so small wrappers like this one fix the
// shape, tint and rim width that Frames also needs.
void Round(cairo_t* cr, const Landmarks& l, const Color& c) { Frames(cr, l, c, Lens::kRound, Clear(), 5); }
void Square(cairo_t* cr, const Landmarks& l, const Color& c) { Frames(cr, l, c, Lens::kSquare, Clear(), 6); }
void CatEye(cairo_t* cr, const Landmarks& l, const Color& c) {
  Frames(cr, l, c, Lens::kCatEye, Clear(), 6);
  // Two tiny gems on the upswept corners.
  clothes::BothSides(cr, [&](cairo_t* ctx) {
    // The outer corner of the lens lies at eyeX - 62, eyeY - 36, so the gem sits 6 units in from
    // it both ways. Move it along with the kCatEye points.
    draw::Flat(ctx, [&](cairo_t* p) { draw::StarPath(p, l.eyeX - 56, l.eyeY - 30, 8, 3.5); }, draw::Hex("#FFFDF8"), 1.5);
  });
}
void Sunglasses(cairo_t* cr, const Landmarks& l, const Color& c) {
  // The tint is the frame colour mixed with ink, so each swatch gets its own dark lens. Reusing
  // kSquare keeps the bridge ends right.
  Frames(cr, l, c, Lens::kSquare, draw::WithAlpha(draw::Mix(c, draw::kInk, 0.55), 0.9), 6);
}
void Aviator(cairo_t* cr, const Landmarks& l, const Color& c) {
  // The lens colour is fixed, so the swatch changes only the frame.
  Frames(cr, l, c, Lens::kAviator, draw::WithAlpha(draw::Hex("#7C8FB8"), 0.7), 4.5);
}
void Heart(cairo_t* cr, const Landmarks& l, const Color& c) {
  Frames(cr, l, c, Lens::kHeart, draw::WithAlpha(draw::Lighten(c, 0.3), 0.55), 5);
}
void Readers(cairo_t* cr, const Landmarks& l, const Color& c) { Frames(cr, l, c, Lens::kOval, Clear(), 4.5); }
void Hexagon(cairo_t* cr, const Landmarks& l, const Color& c) { Frames(cr, l, c, Lens::kHexagon, Clear(), 5); }
void Star(cairo_t* cr, const Landmarks& l, const Color& c) {
  Frames(cr, l, c, Lens::kStar, draw::WithAlpha(draw::Lighten(c, 0.6), 0.3), 5);
}

}  // namespace

// Both wardrobes register the same nine names with the same draw functions; only the order and the
// swatches differ. The early return keeps the second list from being added to the first.
void Glasses(clothes::CategoryBuilder& b) {
  if (b.Male()) {
    b.Family("round", {kGold, kBlack, kBrown}, Round);
    b.Family("square", {kBlack, kNavy, kRed}, Square);
    b.Family("shades", {kBlack, kSky, kRed}, Sunglasses);
    b.Family("aviator", {kGold, kSilver, kBlack}, Aviator);
    b.Family("cateye", {kBlack, kRed, kNavy}, CatEye);
    b.Family("heart", {kRed, kBlack, kSky}, Heart);
    b.Family("star", {kGold, kSky, kRed}, Star);
    b.Family("readers", {kGold, kBrown, kBlack}, Readers);
    b.Family("hexagon", {kSilver, kGold, kBlack}, Hexagon);
    return;
  }
  b.Family("round", {kGold, kRose, kBlack}, Round);
  b.Family("cateye", {kRed, kLilac, kBlack}, CatEye);
  b.Family("heart", {kRose, kRed, kLilac}, Heart);
  b.Family("star", {kGold, kSky, kRose}, Star);
  // Cuts both wear.
  b.Family("square", {kBlack, kRose, kLilac}, Square);
  b.Family("shades", {kBlack, kRose, kSky}, Sunglasses);
  b.Family("aviator", {kGold, kSilver, kRose}, Aviator);
  b.Family("readers", {kGold, kRose, kLilac}, Readers);
  b.Family("hexagon", {kGold, kSilver, kRose}, Hexagon);
}

}  // namespace contentgen::dressup::accessories
