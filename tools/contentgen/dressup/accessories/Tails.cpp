// Tails: the left tail of a pair (the game mirrors it for the right side), drawn behind the
// body. Each grows from behind the hips and curls out past the arm, where it shows.

#include <cmath>

#include "tools/contentgen/dressup/accessories/Accessories.h"

namespace contentgen::dressup::accessories {

namespace {

using namespace clothes::swatch;
using clothes::Cloth;
using clothes::Fold;
using clothes::Outline;
using clothes::Tone;
using clothes::Tube;

// The shared curve: from behind the hips down under the hand, then out and up, well clear of
// the arm so the tail never reads as part of it.
std::vector<Pt> Spine(const Landmarks& l) {
  return {Pt{kCenterX - 30, l.hipY + 30}, Pt{kCenterX - 100, l.crotchY + 50}, Pt{kCenterX - 180, l.crotchY + 70},
          Pt{kCenterX - 232, l.crotchY + 18}, Pt{kCenterX - 246, l.hipY - 4}, Pt{kCenterX - 232, l.hipY - 72}};
}

void CatTail(cairo_t* cr, const Landmarks& l, const Color& c) {
  const std::vector<Pt> tail = Tube(Spine(l), {16, 15, 14, 14, 13, 12});
  Cloth(cr, tail, c, 3.4);
  // A pale tip.
  draw::Clipped(cr, Outline(tail), [&](cairo_t* in) {
    draw::EllipsePath(in, kCenterX - 232, l.hipY - 76, 30, 26);
    draw::SetColor(in, Tone(c, 0.45));
    cairo_fill(in);
  });
  draw::StrokePath(cr, Outline(tail), draw::OutlineOf(c), 3.4);
}

void FoxTail(cairo_t* cr, const Landmarks& l, const Color& c) {
  // Bushy: thin at the root, fullest two thirds along, then a pointed white tip.
  const std::vector<Pt> spine = Spine(l);
  const std::vector<Pt> tail = Tube(spine, {10, 26, 40, 46, 36, 8});
  Cloth(cr, tail, c, 3.4);
  draw::Clipped(cr, Outline(tail), [&](cairo_t* in) {
    draw::EllipsePath(in, spine.back().x, spine.back().y + 4, 56, 44);
    draw::SetColor(in, draw::Hex("#FFFDF8"));
    cairo_fill(in);
  });
  draw::StrokePath(cr, Outline(tail), draw::OutlineOf(c), 3.4);
  // A few fur strokes along the body of the tail.
  for (int i = 0; i < 3; ++i) {
    const Pt& p = spine[static_cast<size_t>(i) + 2];
    Fold(cr, {Pt{p.x + 14, p.y + 6}, Pt{p.x, p.y - 10}}, c, 2.5, 0.6);
  }
}

void DevilTail(cairo_t* cr, const Landmarks& l, const Color& c) {
  const std::vector<Pt> spine = Spine(l);
  Cloth(cr, Tube(spine, {8, 7, 6.5, 6, 5.5, 5}), c, 3);
  // The spade at the tip.
  // The spade points on along the tail's last stretch.
  const Pt tip = spine.back();
  const Pt& before = spine[spine.size() - 2];
  const double dx = tip.x - before.x, dy = tip.y - before.y, len = std::hypot(dx, dy);
  cairo_save(cr);
  cairo_translate(cr, tip.x + dx / len * 20, tip.y + dy / len * 20);
  cairo_rotate(cr, std::atan2(dy, dx) + draw::kPi / 2);
  Cloth(cr, {Pt{0, -8, true}, Pt{-22, 10}, Pt{-16, 30, true}, Pt{0, 20}, Pt{16, 30, true}, Pt{22, 10}}, c, 3);
  cairo_restore(cr);
}

void DragonTail(cairo_t* cr, const Landmarks& l, const Color& c) {
  const std::vector<Pt> spine = Spine(l);
  // Spikes along the outer edge first, so the tail covers their roots.
  const Color spike = Tone(c, -0.15);
  for (size_t i = 1; i + 1 < spine.size(); ++i) {
    const Pt& a = spine[i - 1];
    const Pt& b = spine[i];
    const double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    const double nx = dy / len, ny = -dx / len;
    const double reach = 60 - 7.0 * static_cast<double>(i);
    Cloth(cr, {Pt{mx - dx / len * 18, my - dy / len * 18, true}, Pt{mx + nx * reach, my + ny * reach, true},
               Pt{mx + dx / len * 18, my + dy / len * 18, true}},
          spike, 2.6);
  }
  const std::vector<Pt> tail = Tube(spine, {24, 22, 19, 14, 9, 3}, false);
  Cloth(cr, tail, c, 3.4);
  // A paler belly band along the inside of the curve.
  draw::Clipped(cr, Outline(tail), [&](cairo_t* in) {
    draw::SmoothOpen(in, draw::Transform(spine, kCenterX - 150, l.crotchY, 0.9, 0.9));
    draw::SetColor(in, draw::WithAlpha(Tone(c, 0.5), 0.8));
    cairo_set_line_width(in, 8);
    cairo_stroke(in);
  });
}

// A thin tail ending in a fluffy tuft (lion, cow, dragon kitten).
void TuftTail(cairo_t* cr, const Landmarks& l, const Color& c) {
  std::vector<Pt> spine = Spine(l);
  const Pt tip = spine.back();
  Cloth(cr, Tube(spine, {8, 7.5, 7, 7, 6.5, 6}), c, 3);
  // Clumps round the tip with sharp notches between them.
  std::vector<Pt> tuft;
  constexpr int kClumps = 8;
  for (int i = 0; i < kClumps; ++i) {
    const double a = i * 2 * draw::kPi / kClumps;
    tuft.push_back(Pt{tip.x + 30 * std::cos(a), tip.y - 12 + 34 * std::sin(a)});
    const double b = a + draw::kPi / kClumps;
    tuft.push_back(Pt{tip.x + 25 * std::cos(b), tip.y - 12 + 28 * std::sin(b), true});
  }
  Cloth(cr, tuft, Tone(c, -0.18), 3);
}

// A mouse tail: long and thin, one loop, pink at the tip.
void MouseTail(cairo_t* cr, const Landmarks& l, const Color& c) {
  const std::vector<Pt> spine{Pt{kCenterX - 30, l.hipY + 30}, Pt{kCenterX - 120, l.crotchY + 60},
                              Pt{kCenterX - 200, l.crotchY + 40}, Pt{kCenterX - 210, l.hipY + 10},
                              Pt{kCenterX - 170, l.hipY + 20}, Pt{kCenterX - 190, l.hipY + 70},
                              Pt{kCenterX - 250, l.hipY + 40}};
  Cloth(cr, Tube(spine, {6, 5.5, 5, 5, 4.5, 4, 3}), c, 2.8);
  draw::FillPath(cr, [&](cairo_t* p) { draw::EllipsePath(p, spine.back().x, spine.back().y, 5, 5); },
                 draw::Hex("#F9B8C8"));
}

// A squirrel's tail: a great fluffy plume curling up behind the back.
void SquirrelTail(cairo_t* cr, const Landmarks& l, const Color& c) {
  const std::vector<Pt> spine{Pt{kCenterX - 30, l.hipY + 40}, Pt{kCenterX - 120, l.crotchY + 40},
                              Pt{kCenterX - 210, l.hipY + 20}, Pt{kCenterX - 236, l.waistY - 40},
                              Pt{kCenterX - 200, l.shoulderY - 10}, Pt{kCenterX - 150, l.shoulderY - 40}};
  const std::vector<Pt> tail = Tube(spine, {12, 34, 46, 52, 44, 20});
  Cloth(cr, tail, c, 3.4);
  for (size_t i = 1; i + 1 < spine.size(); ++i) {
    Fold(cr, {Pt{spine[i].x + 20, spine[i].y + 10}, Pt{spine[i].x - 4, spine[i].y - 12}}, c, 2.5, 0.6);
  }
  draw::Clipped(cr, Outline(tail), [&](cairo_t* in) {
    draw::SmoothOpen(in, draw::Transform(spine, kCenterX - 170, l.waistY, 0.8, 0.8));
    draw::SetColor(in, draw::WithAlpha(Tone(c, 0.45), 0.8));
    cairo_set_line_width(in, 12);
    cairo_stroke(in);
  });
}

// A mermaid's fin: a tapering tail ending in a forked fluke, scales on the way.
void FinTail(cairo_t* cr, const Landmarks& l, const Color& c) {
  const std::vector<Pt> spine = Spine(l);
  const std::vector<Pt> tail = Tube(spine, {16, 16, 14, 12, 9, 5});
  Cloth(cr, tail, c, 3.2);
  draw::Clipped(cr, Outline(tail), [&](cairo_t* in) {
    draw::SetColor(in, draw::WithAlpha(draw::kWhite, 0.45));
    cairo_set_line_width(in, 2.2);
    for (size_t i = 0; i + 1 < spine.size(); ++i) {
      const double x = (spine[i].x + spine[i + 1].x) / 2, y = (spine[i].y + spine[i + 1].y) / 2;
      cairo_arc(in, x, y, 8, 0, draw::kPi);
      cairo_new_sub_path(in);
    }
    cairo_stroke(in);
  });
  const Pt tip = spine.back();
  Cloth(cr, {Pt{tip.x, tip.y + 8, true}, Pt{tip.x - 40, tip.y - 36}, Pt{tip.x - 12, tip.y - 24, true},
             Pt{tip.x + 6, tip.y - 52}, Pt{tip.x + 16, tip.y - 10}},
        Tone(c, 0.25), 3);
}

}  // namespace

void Tails(clothes::CategoryBuilder& b) {
  // Cuts both wear, added after each wardrobe's own.
  const auto shared = [](clothes::CategoryBuilder& builder, const std::vector<clothes::Swatch>& mouse,
                         const std::vector<clothes::Swatch>& squirrel, const std::vector<clothes::Swatch>& fin) {
    builder.Family("mouse", mouse, MouseTail);
    builder.Family("squirrel", squirrel, SquirrelTail);
    builder.Family("fin", fin, FinTail);
  };
  if (b.Male()) {
    b.Family("dragon", {kMint, kRed, kLilac}, DragonTail);
    b.Family("devil", {kRed, kBlack, kNavy}, DevilTail);
    b.Family("fox", {kCoral, kSilver, kBrown}, FoxTail);
    b.Family("tuft", {kGold, kBrown, kCharcoal}, TuftTail);
    b.Family("cat", {kBlack, kBrown, kSilver}, CatTail);
    shared(b, {kSilver, kBrown, kCharcoal}, {kBrown, kCoral, kCharcoal}, {kSky, kMint, kNavy});
    return;
  }
  b.Family("cat", {kBlack, kBrown, kCream}, CatTail);
  b.Family("fox", {kCoral, kSilver, kLemon}, FoxTail);
  b.Family("devil", {kRed, kBlack, kLilac}, DevilTail);
  b.Family("tuft", {kLemon, kBrown, kRose}, TuftTail);
  b.Family("dragon", {kMint, kRed, kLilac}, DragonTail);
  shared(b, {kSilver, kRose, kBrown}, {kBrown, kCoral, kCream}, {kMint, kSky, kLilac});
}

}  // namespace contentgen::dressup::accessories
