// Eyes: the viewer's left eye, mirrored by the game for the right one. Every style's white
// covers the skin's closed-eye arc completely, so the quiet face never shows through.
// The charm is in the layers: white as a clip, an iris darker at the top, pupil, a glow low
// in the iris, a lid shadow, two highlights, a tapered upper lash and a short lower lash.

#include "tools/contentgen/dressup/body/BodyParts.h"

namespace contentgen::dressup::body {

namespace {

using draw::Color;
using draw::Pt;

enum class Shine { Dots, Star, Heart };

// Offsets from the eye centre. The outer corner is on the left (away from the nose).
// The default is open and bright: the white rises well above the iris, so the upper lash
// never covers the iris's top and both highlights show.
struct EyeStyle {
  Pt outer{-40, -4};
  Pt topOuter{-24, -36};
  Pt topInner{12, -40};
  Pt inner{37, -16};
  Pt bottomInner{24, 26};
  Pt bottomOuter{-18, 30};
  double irisRx = 24, irisRy = 31;
  Pt irisAt{3, 3};
  double lash = 8;       // upper lash thickness at the outer end
  bool flick = true;     // the lash's upturned flick at the outer corner
  bool lowerLash = true;
  double lid = 0;        // > 0: a heavy lid that lowers the white's top edge by this much
  Shine shine = Shine::Dots;
};

Pt At(double x, double y, const Pt& off, bool sharp = false) { return Pt{x + off.x, y + off.y, sharp}; }

std::vector<Pt> WhiteShape(double x, double y, const EyeStyle& s) {
  return {At(x, y, s.outer, true), At(x, y + s.lid, s.topOuter), At(x, y + s.lid * 0.8, s.topInner),
          At(x, y, s.inner, true), At(x, y, s.bottomInner), At(x, y, s.bottomOuter)};
}

void Highlights(cairo_t* cr, double ix, double iy, const EyeStyle& s) {
  const Color white = draw::WithAlpha(draw::kWhite, 0.95);
  const double hx = ix - s.irisRx * 0.42, hy = iy - s.irisRy * 0.45;
  switch (s.shine) {
    case Shine::Dots:
      draw::FillPath(cr, [&](cairo_t* k) { draw::EllipsePath(k, hx, hy, 7.5, 8.5); }, white);
      break;
    case Shine::Star:
      draw::FillPath(cr, [&](cairo_t* k) { draw::SparklePath(k, hx + 2, hy + 2, 24); }, white);
      draw::FillPath(cr, [&](cairo_t* k) { draw::SparklePath(k, ix + s.irisRx * 0.5, iy - 2, 10); }, white);
      break;
    case Shine::Heart:
      draw::FillPath(cr, [&](cairo_t* k) { draw::HeartPath(k, hx + 2, hy + 2, 15); }, white);
      break;
  }
  draw::FillPath(cr, [&](cairo_t* k) { draw::EllipsePath(k, ix + s.irisRx * 0.42, iy + s.irisRy * 0.42, 3.6, 3.6); },
                 white);
}

// The shapes are laid out at a compact size and drawn a little larger, so the eyes read as
// big and expressive while the offsets stay easy to reason about.
constexpr double kEyeScale = 1.2;

void EyeAtScale(cairo_t* cr, const Landmarks& L, const Color& iris, const EyeStyle& s);

void Eye(cairo_t* cr, const Landmarks& L, const Color& iris, const EyeStyle& s) {
  cairo_save(cr);
  cairo_translate(cr, L.eyeX, L.eyeY);
  cairo_scale(cr, kEyeScale, kEyeScale);
  cairo_translate(cr, -L.eyeX, -L.eyeY);
  EyeAtScale(cr, L, iris, s);
  cairo_restore(cr);
}

void EyeAtScale(cairo_t* cr, const Landmarks& L, const Color& iris, const EyeStyle& s) {
  const double x = L.eyeX, y = L.eyeY;
  const auto white = WhiteShape(x, y, s);
  auto whitePath = [&](cairo_t* k) { draw::SmoothClosed(k, white); };
  const Color ink = draw::Mix(draw::Darken(iris, 0.55), draw::kInk, 0.55);

  draw::FillPath(cr, whitePath, draw::Hex("#FFFDFB"));
  draw::Clipped(cr, whitePath, [&](cairo_t* k) {
    const double ix = x + s.irisAt.x, iy = y + s.irisAt.y;
    // Iris: dark at the top, the colour in the middle, paler below.
    draw::Gradient g =
        draw::Vertical(iy - s.irisRy, draw::Mix(iris, ink, 0.7), iy + s.irisRy, draw::Lighten(iris, 0.35));
    g.stops.insert(g.stops.begin() + 1, {0.45, iris});
    draw::EllipsePath(k, ix, iy, s.irisRx, s.irisRy);
    draw::FillGradientPreserve(k, g);
    cairo_new_path(k);
    draw::StrokePath(k, [&](cairo_t* c) { draw::EllipsePath(c, ix, iy, s.irisRx, s.irisRy); }, ink, 2.4);
    // Glow low in the iris.
    const Color glow = draw::Lighten(iris, 0.6);
    draw::SetGradient(k, draw::Radial(ix, iy + s.irisRy * 0.55, s.irisRx * 0.8, draw::WithAlpha(glow, 0.85),
                                      draw::WithAlpha(glow, 0)));
    draw::EllipsePath(k, ix, iy + s.irisRy * 0.55, s.irisRx * 0.8, s.irisRy * 0.45);
    cairo_fill(k);
    if (s.shine == Shine::Heart) {
      draw::FillPath(k, [&](cairo_t* c) { draw::HeartPath(c, ix, iy + 1, s.irisRx * 0.95); },
                     draw::WithAlpha(ink, 0.9));
    } else {
      draw::FillPath(k, [&](cairo_t* c) { draw::EllipsePath(c, ix, iy + 1, s.irisRx * 0.42, s.irisRy * 0.46); }, ink);
    }
    // Lid shadow along the top of the white.
    draw::FillPath(k, [&](cairo_t* c) { draw::EllipsePath(c, x, y + s.topOuter.y + s.lid - 8, 56, 18); },
                   draw::WithAlpha(draw::Mix(ink, draw::Hex("#C9A0B4"), 0.5), 0.28));
    Highlights(k, ix, iy, s);
  });
  draw::StrokePath(cr, whitePath, draw::WithAlpha(draw::Mix(ink, draw::Hex("#E8C2C6"), 0.55), 0.8), 2.0);

  // Upper lash: along the white's top edge, thick at the outer corner, thin at the inner one.
  const Pt o = At(x, y, s.outer), a = At(x, y + s.lid, s.topOuter), b = At(x, y + s.lid * 0.8, s.topInner),
           n = At(x, y, s.inner);
  const double t = s.lash;
  std::vector<Pt> lash{Pt{o.x, o.y, true}, a, b, Pt{n.x + 1, n.y + 1, true},
                       {n.x - 2, n.y - t * 0.45}, {b.x, b.y - t * 0.8}, {a.x - 2, a.y - t}};
  if (s.flick) {
    lash.push_back(Pt{o.x - 10, o.y - t - 6, true});
    lash.push_back(Pt{o.x + 2, o.y - t * 0.55});
  } else {
    lash.push_back(Pt{o.x - 3, o.y - t * 0.6});
  }
  draw::FillPath(cr, [&](cairo_t* k) { draw::SmoothClosed(k, lash); }, ink);
  if (s.lowerLash) {
    const Pt bo = At(x, y, s.bottomOuter);
    draw::StrokePath(cr, [&](cairo_t* k) {
      draw::SmoothOpen(k, {{o.x + 6, o.y + 10}, {(o.x + bo.x) / 2 + 2, (o.y + bo.y) / 2 + 6}, {bo.x + 4, bo.y + 2}});
    }, draw::WithAlpha(ink, 0.8), 2.6);
  }
}

ColoredDraw Style(EyeStyle s) {
  return [s](cairo_t* cr, const Landmarks& L, const Color& c) { Eye(cr, L, c, s); };
}

const std::vector<NamedColor>& EyeColors() {
  static const std::vector<NamedColor> colors{
      {"brown", "#9A6140"}, {"blue", "#5B8FDB"}, {"green", "#4FAE86"}, {"violet", "#9570D6"},
      {"pink", "#E6739F"},  {"amber", "#D79A2E"}, {"grey", "#76849A"},  {"red", "#D2535B"},
  };
  return colors;
}

std::vector<NamedColor> Colors(std::initializer_list<const char*> names) {
  std::vector<std::string> list(names.begin(), names.end());
  return Pick(EyeColors(), list);
}

}  // namespace

std::vector<ItemDef> Eyes(bool male) {
  EyeStyle round;
  EyeStyle almond = round;
  almond.outer = {-38, 2};
  almond.topOuter = {-18, -27};
  almond.topInner = {14, -30};
  almond.inner = {36, -18};
  almond.bottomInner = {18, 16};
  almond.bottomOuter = {-18, 22};
  almond.irisRy = 25;
  EyeStyle sleepy = round;
  sleepy.lid = 14;
  sleepy.lash = 9;
  EyeStyle sparkle = round;
  sparkle.shine = Shine::Star;
  sparkle.irisRx = 25;
  sparkle.irisRy = 32;
  EyeStyle heart = round;
  heart.shine = Shine::Heart;
  EyeStyle droopy = round;
  droopy.outer = {-38, 10};
  droopy.topOuter = {-22, -20};
  droopy.inner = {36, -18};
  droopy.bottomOuter = {-14, 28};

  // A cat eye: the outer corner swept up, the white narrower at the inner corner.
  EyeStyle cat = round;
  cat.outer = {-42, -16};
  cat.topOuter = {-24, -36};
  cat.topInner = {14, -36};
  cat.inner = {36, -8};
  cat.bottomInner = {20, 24};
  cat.bottomOuter = {-20, 22};
  cat.irisRy = 28;
  cat.irisAt = {2, 2};
  // Wide open and round all over, the iris small in a lot of white: surprise, wonder.
  EyeStyle wide = round;
  wide.outer = {-40, 0};
  wide.topOuter = {-24, -40};
  wide.topInner = {14, -42};
  wide.inner = {38, -6};
  wide.bottomInner = {24, 32};
  wide.bottomOuter = {-18, 34};
  wide.irisRx = 20;
  wide.irisRy = 24;
  wide.irisAt = {2, 2};

  std::vector<ItemDef> out;
  if (male) {
    // Smaller lashes without the flick, a little narrower.
    for (EyeStyle* s : {&round, &almond, &sleepy, &sparkle, &heart, &droopy, &cat, &wide}) {
      s->flick = false;
      s->lowerLash = false;
      s->lash *= 0.7;
      s->topOuter.y += 3;
      s->topInner.y += 3;
      s->irisRx -= 1;
    }
    EyeStyle sharp = almond;
    sharp.outer = {-38, 0};
    sharp.topOuter = {-16, -16};
    sharp.topInner = {16, -20};
    sharp.inner = {36, -14};
    sharp.bottomInner = {16, 16};
    sharp.bottomOuter = {-18, 18};
    sharp.irisRy = 20;
    AddSilhouettes(out, "ey", male,
                   {{"ey_round", Style(round), Colors({"brown", "blue", "green"})},
                    {"ey_bright", Style(sparkle), Colors({"blue", "amber", "green"})},
                    {"ey_sharp", Style(sharp), Colors({"grey", "amber", "red"})},
                    {"ey_gentle", Style(droopy), Colors({"brown", "blue", "violet"})},
                    {"ey_almond", Style(almond), Colors({"green", "red", "pink"})},
                    {"ey_calm", Style(sleepy), Colors({"brown", "violet", "grey"})},
                    {"ey_cat", Style(cat), Colors({"amber", "green", "grey"})},
                    {"ey_wide", Style(wide), Colors({"blue", "brown", "red"})}});
  } else {
    AddSilhouettes(out, "ey", male,
                   {{"ey_round", Style(round), Colors({"brown", "blue", "green", "violet"})},
                    {"ey_sparkle", Style(sparkle), Colors({"blue", "pink", "amber"})},
                    {"ey_almond", Style(almond), Colors({"amber", "green", "grey"})},
                    {"ey_heart", Style(heart), Colors({"pink", "red", "violet"})},
                    {"ey_droopy", Style(droopy), Colors({"brown", "blue", "grey"})},
                    {"ey_sleepy", Style(sleepy), Colors({"brown", "violet", "pink"})},
                    {"ey_cat", Style(cat), Colors({"green", "amber", "violet"})},
                    {"ey_wide", Style(wide), Colors({"blue", "pink", "brown"})}});
  }
  return out;
}

}  // namespace contentgen::dressup::body
