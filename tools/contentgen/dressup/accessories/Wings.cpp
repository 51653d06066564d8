// Wings: the left wing of a pair (the game mirrors it for the right side), drawn behind
// everything. They reach almost to the canvas edge (never past it: a cut tip shows), since long hair hides their inner half,
// and are painted as a group at 90 % opacity so they read as light.

#include <cmath>

#include "tools/contentgen/dressup/accessories/Accessories.h"

namespace contentgen::dressup::accessories {

namespace {

using namespace clothes::swatch;
using clothes::Cloth;
using clothes::Fold;
using clothes::Outline;
using clothes::Tone;

// Paints `body` into a group and lays it down at the wings' opacity.
void AsGroup(cairo_t* cr, double alpha, const std::function<void(cairo_t*)>& body) {
  cairo_push_group(cr);
  body(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
}

// A translucent lobe: gradient from the root outwards, a pale inner band, then the outline.
void Lobe(cairo_t* cr, const std::vector<Pt>& pts, const Color& c, double rootX, double rootY, double tipX,
          double tipY) {
  const draw::PathFn path = Outline(pts);
  draw::Shade shade;
  shade.fill = c;
  shade.gradient = draw::Linear(rootX, rootY, draw::Lighten(c, 0.55), tipX, tipY, c);
  shade.shiftX = 8;
  shade.shiftY = -8;
  shade.highlight = false;
  draw::Shaded(cr, path, shade);
  draw::Clipped(cr, path, [&](cairo_t* in) {
    const std::vector<Pt> inner = draw::Transform(pts, (rootX + tipX) / 2, (rootY + tipY) / 2, 0.72, 0.72);
    draw::SmoothClosed(in, inner);
    draw::SetColor(in, draw::WithAlpha(draw::kWhite, 0.6));
    cairo_set_line_width(in, 8);
    cairo_stroke(in);
  });
}

void FairyWing(cairo_t* cr, const Landmarks& l, const Color& c) {
  const double rx = kCenterX - 40, ry = l.shoulderY + 70;
  AsGroup(cr, 0.9, [&](cairo_t* g) {
    Lobe(g, {Pt{rx, ry, true}, Pt{rx - 70, ry - 110}, Pt{rx - 160, ry - 200}, Pt{rx - 232, ry - 212},
             Pt{rx - 244, ry - 140}, Pt{rx - 210, ry - 40}, Pt{rx - 110, ry + 20}},
         c, rx, ry, rx - 230, ry - 190);
    Lobe(g, {Pt{rx, ry + 20, true}, Pt{rx - 100, ry + 60}, Pt{rx - 180, ry + 150}, Pt{rx - 170, ry + 230},
             Pt{rx - 100, ry + 220}, Pt{rx - 30, ry + 110}},
         Tone(c, -0.05), rx, ry, rx - 170, ry + 210);
    // Veins and a few sparkles.
    for (const auto& vein : {std::vector<Pt>{Pt{rx - 10, ry - 6}, Pt{rx - 110, ry - 100}, Pt{rx - 220, ry - 170}},
                             std::vector<Pt>{Pt{rx - 10, ry + 24}, Pt{rx - 100, ry + 110}, Pt{rx - 150, ry + 190}}}) {
      Fold(g, vein, c, 2.5, 0.5);
    }
    for (const Pt& s : {Pt{rx - 200, ry - 150}, Pt{rx - 120, ry - 60}, Pt{rx - 130, ry + 160}}) {
      draw::FillPath(g, [&](cairo_t* p) { draw::SparklePath(p, s.x, s.y, 24); }, draw::WithAlpha(draw::kWhite, 0.95));
    }
  });
}

// The outline of a feathered wing: a rounded leading edge up and out from the root, then a
// row of rounded feather tips with sharp notches back to the root.
std::vector<Pt> FeatherOutline(double rx, double ry) {
  std::vector<Pt> pts{Pt{rx, ry - 10, true}, Pt{rx - 60, ry - 110}, Pt{rx - 150, ry - 168},
                      Pt{rx - 222, ry - 160}, Pt{rx - 250, ry - 96}};
  const Pt p0{rx - 252, ry - 40}, ctl{rx - 210, ry + 130}, p1{rx - 30, ry + 100};
  constexpr int kFeathers = 7;
  for (int i = 0; i <= kFeathers; ++i) {
    const double t = static_cast<double>(i) / kFeathers;
    const double u = 1 - t;
    const double x = u * u * p0.x + 2 * u * t * ctl.x + t * t * p1.x;
    const double y = u * u * p0.y + 2 * u * t * ctl.y + t * t * p1.y;
    pts.push_back(Pt{x, y});
    if (i < kFeathers) {
      // The notch between this feather and the next, pulled towards the root.
      const double tn = (i + 0.5) / kFeathers, un = 1 - tn;
      const double nx = un * un * p0.x + 2 * un * tn * ctl.x + tn * tn * p1.x;
      const double ny = un * un * p0.y + 2 * un * tn * ctl.y + tn * tn * p1.y;
      pts.push_back(Pt{nx + (rx - nx) * 0.12, ny + (ry - ny) * 0.12, true});
    }
  }
  pts.push_back(Pt{rx + 4, ry + 40, true});
  return pts;
}

void AngelWing(cairo_t* cr, const Landmarks& l, const Color& c) {
  const double rx = kCenterX - 46, ry = l.shoulderY + 70;
  const std::vector<Pt> outline = draw::Transform(FeatherOutline(rx, ry), rx, ry, 0.96, 1.22);
  AsGroup(cr, 0.95, [&](cairo_t* g) {
    // Long flight feathers at the back, then two rows of shorter coverts over them.
    Cloth(g, outline, Tone(c, -0.06), 3.2);
    Cloth(g, draw::Transform(outline, rx, ry - 90, 0.74, 0.7), c, 3);
    Cloth(g, draw::Transform(outline, rx, ry - 120, 0.46, 0.45), Tone(c, 0.3), 2.8);
  });
}

void BatWing(cairo_t* cr, const Landmarks& l, const Color& c) {
  const double rx = kCenterX - 40, ry = l.shoulderY + 60;
  const Pt wrist{rx - 150, ry - 150};
  const std::vector<Pt> tips{Pt{rx - 244, ry - 120}, Pt{rx - 238, ry}, Pt{rx - 190, ry + 110}, Pt{rx - 96, ry + 150}};
  std::vector<Pt> pts{Pt{rx, ry - 10, true}, Pt{rx - 70, ry - 120}, Pt{wrist.x, wrist.y, true}};
  for (size_t i = 0; i < tips.size(); ++i) {
    pts.push_back(Pt{tips[i].x, tips[i].y, true});
    const Pt next = i + 1 < tips.size() ? tips[i + 1] : Pt{rx, ry + 60};
    // The membrane sags between the finger tips.
    pts.push_back(Pt{(tips[i].x + next.x) / 2 + 34, (tips[i].y + next.y) / 2 - 12});
  }
  pts.push_back(Pt{rx, ry + 60, true});
  AsGroup(cr, 0.95, [&](cairo_t* g) {
    Lobe(g, pts, c, rx, ry, rx - 240, ry);
    for (const Pt& t : tips) {
      draw::StrokePath(g, [&](cairo_t* p) {
        cairo_move_to(p, wrist.x, wrist.y);
        cairo_line_to(p, t.x + (wrist.x - t.x) * 0.08, t.y + (wrist.y - t.y) * 0.08);
      }, draw::OutlineOf(c), 3.5);
    }
    draw::StrokePath(g, [&](cairo_t* p) {
      cairo_move_to(p, rx, ry);
      cairo_line_to(p, wrist.x, wrist.y);
    }, draw::OutlineOf(c), 5);
    draw::Flat(g, [&](cairo_t* p) { draw::StarPath(p, wrist.x, wrist.y - 8, 12, 5, 3); }, Tone(c, -0.2), 2);
  });
}

void ButterflyWing(cairo_t* cr, const Landmarks& l, const Color& c) {
  const double rx = kCenterX - 40, ry = l.shoulderY + 80;
  const Color spot = draw::Hex("#FFFDF8");
  AsGroup(cr, 0.92, [&](cairo_t* g) {
    const std::vector<Pt> upper{Pt{rx, ry, true}, Pt{rx - 60, ry - 160}, Pt{rx - 170, ry - 230}, Pt{rx - 240, ry - 190},
                                Pt{rx - 232, ry - 80}, Pt{rx - 150, ry + 10}};
    const std::vector<Pt> lower{Pt{rx, ry + 10, true}, Pt{rx - 130, ry + 40}, Pt{rx - 200, ry + 120},
                                Pt{rx - 150, ry + 210}, Pt{rx - 60, ry + 180}};
    Lobe(g, lower, Tone(c, -0.1), rx, ry, rx - 180, ry + 180);
    Lobe(g, upper, c, rx, ry, rx - 240, ry - 180);
    // A dark edge band with pale dots, the classic pattern.
    draw::Clipped(g, Outline(upper), [&](cairo_t* in) {
      draw::SmoothClosed(in, upper);
      draw::SetColor(in, draw::Mix(c, draw::kInk, 0.55));
      cairo_set_line_width(in, 34);
      cairo_stroke(in);
      draw::SetColor(in, spot);
      for (const Pt& s : {Pt{rx - 228, ry - 160}, Pt{rx - 190, ry - 212}, Pt{rx - 232, ry - 104}, Pt{rx - 124, ry - 202}}) {
        draw::EllipsePath(in, s.x, s.y, 7, 7);
      }
      cairo_fill(in);
    });
    draw::StrokePath(g, Outline(upper), draw::OutlineOf(c), 3.5);
    draw::Flat(g, [&](cairo_t* p) { draw::EllipsePath(p, rx - 150, ry - 110, 22, 18); }, Tone(c, 0.5), 2.5);
  });
}

// A wing drawn smaller about its root: petite wings sitting high on the back.
void Scaled(cairo_t* cr, const Landmarks& l, const Color& c, double scale,
            void (*wing)(cairo_t*, const Landmarks&, const Color&)) {
  const double rx = kCenterX - 40, ry = l.shoulderY + 40;
  cairo_save(cr);
  cairo_translate(cr, rx, ry);
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, -rx, -ry);
  wing(cr, l, c);
  cairo_restore(cr);
}

// A heart-shaped wing, leaning out from the shoulder blade.
void HeartWing(cairo_t* cr, const Landmarks& l, const Color& c) {
  const double rx = kCenterX - 40, ry = l.shoulderY + 70;
  std::vector<Pt> pts;
  for (int i = 0; i < 24; ++i) {
    const double t = draw::kPi * 2 * i / 24;
    const double hx = 16 * std::pow(std::sin(t), 3);
    const double hy = -(13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t));
    // The heart's point at the root, its lobes out to the side and up.
    const double x = hx * 7.2, y = hy * 7.2;
    const double a = -2.2;
    pts.push_back(Pt{rx - 120 + x * std::cos(a) - y * std::sin(a), ry - 40 + x * std::sin(a) + y * std::cos(a),
                     i == 0 || i == 12});
  }
  AsGroup(cr, 0.92, [&](cairo_t* g) {
    Lobe(g, pts, c, rx, ry, rx - 230, ry - 120);
    draw::FillPath(g, [&](cairo_t* p) { draw::HeartPath(p, rx - 130, ry - 50, 40); }, draw::WithAlpha(draw::kWhite, 0.5));
  });
}

// Leaf wings: two pointed leaves with a midrib and side veins.
void LeafWing(cairo_t* cr, const Landmarks& l, const Color& c) {
  const double rx = kCenterX - 40, ry = l.shoulderY + 70;
  AsGroup(cr, 0.9, [&](cairo_t* g) {
    const std::vector<Pt> lower{Pt{rx, ry + 10, true}, Pt{rx - 90, ry + 30}, Pt{rx - 180, ry + 110},
                                Pt{rx - 214, ry + 190, true}, Pt{rx - 120, ry + 170}, Pt{rx - 40, ry + 90}};
    const std::vector<Pt> upper{Pt{rx, ry, true}, Pt{rx - 50, ry - 110}, Pt{rx - 140, ry - 190},
                                Pt{rx - 250, ry - 230, true}, Pt{rx - 220, ry - 120}, Pt{rx - 120, ry - 20}};
    Lobe(g, lower, Tone(c, -0.08), rx, ry, rx - 200, ry + 180);
    Lobe(g, upper, c, rx, ry, rx - 240, ry - 220);
    Fold(g, {Pt{rx - 6, ry - 4}, Pt{rx - 120, ry - 110}, Pt{rx - 240, ry - 222}}, c, 3, 0.7);
    for (double t : {0.3, 0.5, 0.7}) {
      const double x = rx - 240 * t, y = ry - 222 * t;
      Fold(g, {Pt{x, y}, Pt{x - 36, y + 8}}, c, 2.2, 0.5);
      Fold(g, {Pt{x, y}, Pt{x + 6, y - 36}}, c, 2.2, 0.5);
    }
    Fold(g, {Pt{rx - 6, ry + 14}, Pt{rx - 110, ry + 90}, Pt{rx - 206, ry + 182}}, c, 3, 0.7);
  });
}

}  // namespace

void Wings(clothes::CategoryBuilder& b) {
  // Cuts both wear, added after each wardrobe's own.
  const auto shared = [](clothes::CategoryBuilder& builder, const std::vector<clothes::Swatch>& petite,
                         const std::vector<clothes::Swatch>& cupid, const std::vector<clothes::Swatch>& heart,
                         const std::vector<clothes::Swatch>& leaf) {
    builder.Family("petite", petite,
                   [](cairo_t* cr, const Landmarks& l, const Color& c) { Scaled(cr, l, c, 0.6, FairyWing); });
    builder.Family("cupid", cupid,
                   [](cairo_t* cr, const Landmarks& l, const Color& c) { Scaled(cr, l, c, 0.62, AngelWing); });
    builder.Family("heart", heart, HeartWing);
    builder.Family("leaf", leaf, LeafWing);
  };
  if (b.Male()) {
    b.Family("angel", {kWhite, kBlack, kSky}, AngelWing);
    b.Family("bat", {kBlack, kRed, kLilac}, BatWing);
    b.Family("butterfly", {kNavy, kForest, kCoral}, ButterflyWing);
    b.Family("fairy", {kSky, kMint, kLemon}, FairyWing);
    shared(b, {kSky, kMint, kLilac}, {kWhite, kGold, kSky}, {kRed, kSky, kBlack}, {kForest, kMint, kLemon});
    return;
  }
  b.Family("fairy", {kRose, kSky, kMint, kLilac}, FairyWing);
  b.Family("angel", {kWhite, kGold, kBlack}, AngelWing);
  b.Family("butterfly", {kSky, kLemon, kCoral}, ButterflyWing);
  b.Family("bat", {kBlack, kRed, kLilac}, BatWing);
  shared(b, {kRose, kLilac, kMint}, {kWhite, kGold, kRose}, {kRose, kRed, kLilac}, {kMint, kForest, kLemon});
}

}  // namespace contentgen::dressup::accessories
