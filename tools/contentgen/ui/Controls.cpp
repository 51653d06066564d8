// The interface atlas's controls: buttons, cards, cells, tabs, slots, panels, popups, bars.
// Sizes are the sizes the screens show them at; a screen that needs another size scales
// the closest one.

#include <cmath>

#include "tools/contentgen/ui/UiParts.h"

namespace contentgen::ui {

using namespace contentgen::sketch;

namespace {

// Bundles a name, a size and a drawing routine; nothing is painted here. The routine is stored and
// runs after the helper that made it has returned, so the lambdas passed in must own what they
// use: they capture by value or nothing at all, not by reference to a loop variable.
SpriteDef Sprite(const std::string& name, double w, double h, DrawFunction draw) {
  return SpriteDef{name, w, h, 0.5, 0.5, std::move(draw)};
}

// Rim colour shared by the neutral parts: plain cell, inner panel, input field, money bar, money
// pill and progress track. Changing it recolours all of them together.
const Rgb kLine = Hex("#E8CDBF");
const Rgb kLilacCard = Hex("#F1DDF3");

// A flat rounded card with a soft drop shadow and a rim: the base of cells, cards and tabs.
void Card(cairo_t* cr, double x, double y, double w, double h, double r, const Rgb& fill, const Rgb& rim, double rimWidth) {
  // Card keeps the lowest 6 units of its box for the shadow. For a cell with y = 4 and h = 182 the
  // face spans 4 to 180 and the shadow 10 to 186, so h is the height including the shadow. The
  // path is cleared first because cairo_fill would also fill whatever an earlier caller left in
  // it.
  cairo_new_path(cr);
  RoundRect(cr, x + 2, y + 6, w - 4, h - 6, r);
  SetColor(cr, WithAlpha(color::kInk, 0.16));
  cairo_fill(cr);
  Plain(cr, [&](cairo_t* k) { RoundRect(k, x, y, w, h - 6, r); }, fill, 0);
  // Cairo centres a stroke on its path, so the path is inset by half the rim width to keep the rim
  // inside the face. With x = 4, w = 182 and a rim of 5 the path runs from 6.5 to 183.5 and the
  // ink from 4 to 186. A width of 0 leaves the rim out.
  if (rimWidth > 0) Stroke(cr, [&](cairo_t* k) { RoundRect(k, x + rimWidth / 2, y + rimWidth / 2, w - rimWidth, h - 6 - rimWidth, r); }, rim, rimWidth);
}

// The mark on a worn or chosen item: a pink disc, white ring and tick.
void CheckBadge(cairo_t* cr, double cx, double cy, double r) {
  // A translucent copy of the disc, 3 units lower, is painted first and shows only as a crescent
  // below the badge.
  Plain(cr, [&](cairo_t* k) { Ellipse(k, cx, cy + 3, r, r); }, WithAlpha(color::kInk, 0.2), 0);
  PlainOutlined(cr, [&](cairo_t* k) { Ellipse(k, cx, cy, r, r); }, color::kPink, color::kWhite, r * 0.16);
  // The tick is white, so it relies on the pink disc beneath it. Its box scales with the badge: r
  // = 28 gives 35 units.
  DrawGlyph(cr, FindGlyph("check"), cx, cy, r * 1.25);
}

// Crosses six shapes with three fills and names each result shape plus suffix, for example
// "button_pill_disabled"; the cream variant has an empty suffix. Four cards with fixed names
// follow.
void Buttons(std::vector<SpriteDef>& out) {
  // radius 0: fully rounded ends.
  struct Shape { const char* name; double w, h, radius; };
  for (const Shape& s : {Shape{"button_round", 140, 140, 0}, Shape{"button_small", 240, 120, 0},
                         Shape{"button_pill", 380, 136, 0}, Shape{"button_wide", 760, 150, 0},
                         Shape{"button_square", 170, 180, 44}, Shape{"button_menu", 330, 210, 48}}) {
    // Only the first entry spells out its type. The list takes its element type from that entry,
    // and the bare braces after it are converted to it, so the first one must stay explicit.
    for (const auto& [suffix, fill] : {std::pair<const char*, Rgb>{"", color::kCream}, {"_pink", color::kPink},
                                       {"_disabled", Hex("#E4E0E2")}}) {
      // Radius 0 in the table stands for half of h - 12, which gives 64 for button_round and 62
      // for button_pill. The values are copied into locals because the table is gone once the loop
      // ends, while the stored lambda lives on.
      const double w = s.w, h = s.h, r = s.radius > 0 ? s.radius : (h - 12) / 2;
      // A structured binding such as fill cannot be captured by a lambda before C++20, hence the
      // named copy.
      const Rgb f = fill;
      out.push_back(Sprite(std::string(s.name) + suffix, w, h, [w, h, r, f](cairo_t* cr) {
        ButtonBody(cr, 4, 4, w - 8, h - 4, r, f);
      }));
    }
  }
  // Shop cards: the coin look and the diamond look ("button_02aa") of one card; the price
  // strip reuses the same picture scaled.
  out.push_back(Sprite("button_01aa", 220, 220, [](cairo_t* cr) { Card(cr, 4, 4, 212, 212, 34, Hex("#FFF6DC"), Hex("#F2D48A"), 5); }));
  out.push_back(Sprite("button_02aa", 220, 220, [](cairo_t* cr) { Card(cr, 4, 4, 212, 212, 34, kLilacCard, Hex("#D7A8D8"), 5); }));
  // The face is 62 - 6 = 56 units high, so the corner radius of 28 is exactly half and makes the
  // ends round.
  out.push_back(Sprite("price_coin", 200, 64, [](cairo_t* cr) { Card(cr, 2, 2, 196, 62, 28, Hex("#FFE9A6"), Hex("#EFC85A"), 3); }));
  out.push_back(Sprite("price_diamond", 200, 64, [](cairo_t* cr) { Card(cr, 2, 2, 196, 62, 28, kLilacCard, Hex("#D7A8D8"), 3); }));
}

void CellsAndTabs(std::vector<SpriteDef>& out) {
  out.push_back(Sprite("cell", 190, 190, [](cairo_t* cr) { Card(cr, 4, 4, 182, 182, 30, color::kWhite, kLine, 5); }));
  // Same box and radius as "cell", and the wider rim grows inwards, so one picture can replace the
  // other without the edge moving.
  out.push_back(Sprite("cell_selected", 190, 190, [](cairo_t* cr) {
    Card(cr, 4, 4, 182, 182, 30, Hex("#FFF3F5"), color::kPink, 8);
  }));
  out.push_back(Sprite("check_badge", 70, 70, [](cairo_t* cr) { CheckBadge(cr, 35, 33, 28); }));
  out.push_back(Sprite("cell_lock", 70, 70, [](cairo_t* cr) { DrawGlyph(cr, FindGlyph("lock"), 35, 35, 62); }));
  // Pack content backgrounds by kind: room, male, female.
  for (const auto& [name, fill] : {std::pair<const char*, Rgb>{"tab05", Hex("#D5F1E2")}, {"tab06", Hex("#DDEEFC")},
                                   {"tab07", Hex("#FFE3EA")}}) {
    // Copied so that the lambda owns the colour; the rim is derived from it with Shade, so a new
    // fill brings its own rim.
    const Rgb f = fill;
    out.push_back(Sprite(name, 190, 190, [f](cairo_t* cr) { Card(cr, 4, 4, 182, 182, 30, f, Shade(f), 5); }));
  }
  // Page tabs (top corners rounded): idle cream, selected pink.
  for (const auto& [name, fill] : {std::pair<const char*, Rgb>{"tab_idle", color::kCream}, {"tab_selected", color::kPink}}) {
    const Rgb f = fill;
    out.push_back(Sprite(name, 260, 120, [f](cairo_t* cr) {
      Shaded(cr, [](cairo_t* k) {
        // The outline runs down to y = 120, the lower edge of the sprite, which keeps the bottom
        // corners square. Cairo joins the end of the first arc to the start of the second with a
        // straight line, and that line is the top edge of the tab.
        cairo_move_to(k, 4, 120);
        cairo_line_to(k, 4, 34);
        cairo_arc(k, 34, 34, 30, M_PI, 1.5 * M_PI);
        cairo_arc(k, 226, 34, 30, 1.5 * M_PI, 2 * M_PI);
        cairo_line_to(k, 256, 120);
        cairo_close_path(k);
      }, f, ShadeStyle{5, 4, true, 0.3, 0.2, 0.15});
    }));
  }
}

void Slots(std::vector<SpriteDef>& out) {
  out.push_back(Sprite("slotEmpty", 220, 290, [](cairo_t* cr) {
    // The rim width of 0 suppresses the solid rim, since the dashed one below takes its place.
    Card(cr, 4, 4, 212, 286, 30, WithAlpha(color::kWhite, 0.75), kLine, 0);
    // The dash pattern belongs to the cairo state and would stay set for later strokes. Save and
    // restore confine it to this one border.
    cairo_save(cr);
    const double dash[] = {16, 10};
    cairo_set_dash(cr, dash, 2, 0);
    Stroke(cr, [](cairo_t* k) { RoundRect(k, 10, 10, 200, 266, 26); }, Hex("#D9B8C2"), 5);
    cairo_restore(cr);
    Plain(cr, [](cairo_t* k) { Ellipse(k, 110, 142, 40, 40); }, Hex("#F6E3E8"), 0);
    // Both bars of the plus reach 22 units either way from (110, 142), the centre of the disc
    // behind them.
    Stroke(cr, [](cairo_t* k) {
      cairo_move_to(k, 110, 120); cairo_line_to(k, 110, 164);
      cairo_move_to(k, 88, 142); cairo_line_to(k, 132, 142);
    }, Hex("#D9B8C2"), 9);
  }));
  // Keeps the canvas and card box of slotEmpty, so the two states line up when swapped. The heart
  // sits at y = 251, the middle of the pink strip that spans 226 to 276.
  out.push_back(Sprite("slotOccupied", 220, 290, [](cairo_t* cr) {
    Card(cr, 4, 4, 212, 286, 30, Hex("#FFF3F5"), color::kPink, 7);
    Plain(cr, [](cairo_t* k) { RoundRect(k, 14, 226, 192, 50, 22); }, color::kPink, 0);
    Plain(cr, [](cairo_t* k) { Heart(k, 110, 251, 34); }, color::kWhite, 0);
    Plain(cr, [](cairo_t* k) { Sparkle(k, 182, 36, 30); Sparkle(k, 38, 200, 18); }, color::kCoin, 2.5);
  }));
}

void PanelsAndPopups(std::vector<SpriteDef>& out) {
  // The bottom panel that slides up under the avatar (rounded top corners only).
  out.push_back(Sprite("panel", 1080, 780, [](cairo_t* cr) {
    // One outline serves as fill, clip and stroke, so the three cannot drift apart. Its top edge
    // lies at y = 70 - 60 = 10.
    const auto shape = [](cairo_t* k) {
      cairo_move_to(k, 0, 780);
      cairo_line_to(k, 0, 70);
      cairo_arc(k, 60, 70, 60, M_PI, 1.5 * M_PI);
      cairo_arc(k, 1020, 70, 60, 1.5 * M_PI, 2 * M_PI);
      cairo_line_to(k, 1080, 780);
      cairo_close_path(k);
    };
    Plain(cr, shape, color::kCream, 0);
    // The pink strip is a plain rectangle across the full width; the clip trims it to the rounded
    // corners. The clip has to be undone before the outline, or the outer half of that stroke
    // would be cut off.
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    cairo_clip(cr);
    Plain(cr, [](cairo_t* k) { cairo_rectangle(k, 0, 0, 1080, 14); }, color::kPink, 0);
    cairo_restore(cr);
    Stroke(cr, shape, Outline(color::kCream), 5);
  }));
  out.push_back(Sprite("panel_inner", 1000, 560, [](cairo_t* cr) {
    Plain(cr, [](cairo_t* k) { RoundRect(k, 0, 0, 1000, 560, 40); }, Hex("#FFF8EC"), 0);
    Stroke(cr, [](cairo_t* k) { RoundRect(k, 3, 3, 994, 554, 38); }, kLine, 5);
  }));
  // Popups: a cream card with a pink header and room for buttons along the bottom.
  struct Popup { const char* name; double w, h; };
  for (const Popup& p : {Popup{"popup_frame", 920, 1120}, Popup{"popup_small", 880, 620}}) {
    // Copies for the stored lambda, as p refers to a table that ends with the loop.
    const double w = p.w, h = p.h;
    out.push_back(Sprite(p.name, w, h, [w, h](cairo_t* cr) {
      const auto card = [w, h](cairo_t* k) { RoundRect(k, 6, 6, w - 12, h - 18, 56); };
      cairo_new_path(cr);
      // The shadow ends at h - 2 and the card at h - 12, so 10 units of shadow show below the
      // card.
      RoundRect(cr, 8, 18, w - 16, h - 20, 56);
      SetColor(cr, WithAlpha(color::kInk, 0.2));
      cairo_fill(cr);
      Plain(cr, card, color::kCream, 0);
      // The header is a square-cornered band 150 units high, and the clip gives it the card's
      // round top corners. The outline comes after the restore: its path is at 6 with width 6, so
      // clipped ink would cover only 6 to 9 instead of 3 to 9.
      cairo_save(cr);
      cairo_new_path(cr);
      card(cr);
      cairo_clip(cr);
      cairo_new_path(cr);
      cairo_rectangle(cr, 0, 0, w, 150);
      FillVertical(cr, 0, Lighter(color::kPink, 0.2), 150, color::kPink);
      cairo_new_path(cr);
      Plain(cr, [w](cairo_t* k) { RoundRect(k, 40, 18, w - 80, 30, 15); }, WithAlpha(color::kWhite, 0.45), 0);
      cairo_restore(cr);
      Stroke(cr, card, Outline(color::kPink), 6);
    }));
  }
  // Strokes and corner hearts only. The middle stays transparent, so whatever lies behind the
  // frame shows through.
  out.push_back(Sprite("frame", 420, 420, [](cairo_t* cr) {
    Stroke(cr, [](cairo_t* k) { RoundRect(k, 8, 8, 404, 404, 48); }, color::kPink, 10);
    Stroke(cr, [](cairo_t* k) { RoundRect(k, 20, 20, 380, 380, 38); }, color::kWhite, 4);
    for (const Pt& p : {Pt{14, 14}, Pt{406, 14}, Pt{14, 406}, Pt{406, 406}}) {
      Plain(cr, [p](cairo_t* k) { Heart(k, p.x, p.y, 34); }, color::kPink, 3);
    }
  }));
  out.push_back(Sprite("input_field", 820, 130, [](cairo_t* cr) {
    Card(cr, 4, 4, 812, 126, 40, color::kWhite, kLine, 5);
  }));
  // cairo_paint ignores paths and covers the whole surface, which leaves no margin or soft edge on
  // the square.
  out.push_back(Sprite("white", 16, 16, [](cairo_t* cr) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
  }));
}

void Bars(std::vector<SpriteDef>& out) {
  // The money bar: two balance pills side by side under the banner.
  out.push_back(Sprite("money_bar", 1060, 120, [](cairo_t* cr) {
    Plain(cr, [](cairo_t* k) { RoundRect(k, 0, 0, 1060, 120, 60); }, WithAlpha(color::kCream, 0.92), 0);
    Stroke(cr, [](cairo_t* k) { RoundRect(k, 3, 3, 1054, 114, 57); }, kLine, 5);
  }));
  // The face is 94 - 6 = 88 units high, and radius 44 rounds its ends completely.
  out.push_back(Sprite("money_pill", 460, 96, [](cairo_t* cr) {
    Card(cr, 2, 2, 456, 94, 44, color::kWhite, kLine, 4);
  }));
  out.push_back(Sprite("progress_track", 620, 44, [](cairo_t* cr) {
    Plain(cr, [](cairo_t* k) { RoundRect(k, 2, 2, 616, 40, 20); }, Hex("#F3E3D8"), 0);
    Stroke(cr, [](cairo_t* k) { RoundRect(k, 2, 2, 616, 40, 20); }, kLine, 4);
  }));
  // Uses the same canvas and bar outline as progress_track, so the fill covers the track exactly
  // when both are placed alike; change their geometry together. The gradient runs from y = 2 to
  // 42, the top and bottom of the bar.
  out.push_back(Sprite("progress_fill", 620, 44, [](cairo_t* cr) {
    cairo_new_path(cr);
    RoundRect(cr, 2, 2, 616, 40, 20);
    FillVertical(cr, 2, Lighter(color::kPink, 0.3), 42, color::kPink);
    cairo_new_path(cr);
    Plain(cr, [](cairo_t* k) { RoundRect(k, 16, 8, 588, 10, 5); }, WithAlpha(color::kWhite, 0.5), 0);
  }));
  // The knob is centred at y = 40 on an 84-unit canvas: the disc spans 4 to 76 and leaves more
  // room below than above.
  out.push_back(Sprite("slider_knob", 84, 84, [](cairo_t* cr) {
    Shaded(cr, [](cairo_t* k) { Ellipse(k, 42, 40, 36, 36); }, color::kWhite, ShadeStyle{5, 4, true});
    Plain(cr, [](cairo_t* k) { Ellipse(k, 42, 40, 14, 14); }, color::kPink, 0);
  }));
}

}  // namespace

// Each helper appends to the same vector, so the sprites come back in the order of these calls.
std::vector<SpriteDef> ControlSprites() {
  std::vector<SpriteDef> sprites;
  Buttons(sprites);
  CellsAndTabs(sprites);
  Slots(sprites);
  PanelsAndPopups(sprites);
  Bars(sprites);
  return sprites;
}

}  // namespace contentgen::ui
