// Skins: the body itself, with ears, neck, hands and feet, and a quiet face (closed-eye
// arcs, a small smile, a nose hint and a touch of blush) that eye and mouth items cover
// completely, so a new avatar looks serene rather than faceless.

#include "tools/contentgen/dressup/body/BodyParts.h"

namespace contentgen::dressup::body {

namespace {

using draw::Color;
using draw::Pt;

struct SkinTone {
  std::string hex;
  std::string blush;
};

const std::vector<SkinTone>& SkinTones() {
  static const std::vector<SkinTone> tones{
      // The skin button steps through these in order: neighbours differ at a glance.
      {"#FFE3D3", "#FFA7B4"},  // porcelain
      {"#E2A97C", "#E98A8C"},  // honey
      {"#9B6446", "#C8626E"},  // cocoa
      {"#FAD0B2", "#F79AA4"},  // peach
      {"#C98E64", "#D9787A"},  // caramel
      {"#6F4634", "#B4566A"},  // deep
      {"#E4DAF6", "#F2A2D0"},  // moonlight (fantasy)
  };
  return tones;
}

constexpr double kX = kCenterX;

std::vector<Pt> HeadPoints(const Landmarks& L, bool male) {
  const double w = L.headHalfW;
  const double jaw = male ? 0.80 : 0.74;  // a slightly squarer jaw for the male face
  return draw::Symmetric({{kX, L.headTop},
                          {kX - w * 0.50, L.headTop + 10},
                          {kX - w * 0.87, L.headTop + 50},
                          {kX - w * 1.00, L.headTop + 112},
                          {kX - w * 1.01, L.headTop + 180},
                          {kX - w * 0.95, L.headTop + 240},
                          {kX - w * jaw, L.chinY - 62},
                          {kX - w * 0.50, L.chinY - 20},
                          {kX - w * 0.20, L.chinY - 2},
                          {kX, L.chinY}},
                         kX);
}

std::vector<Pt> TorsoAndLegs(const Landmarks& L) {
  const double n = L.neckHalfW, e = L.limbExtra;
  // Square shoulders run nearly flat from the neck to the shoulder point, then turn down
  // into the arm; sloped ones fall away from the neck in one curve.
  const bool sq = L.squareShoulders;
  std::vector<Pt> left{
      {kX, L.shoulderY - 16},
      {kX - n - 4, L.shoulderY - 14},
      {kX - n - (sq ? 30 : 26), L.shoulderY - (sq ? 9 : 6)},
      {L.shoulderX + (sq ? 8 : 12), L.shoulderY - (sq ? 3 : -2)},
      {L.shoulderX - (sq ? 2 : 0), L.shoulderY + (sq ? 20 : 24)},
      {L.shoulderX + 8, L.shoulderY + 66},
      {kX - L.chestHalfW, L.chestY + 20},
      {kX - L.waistHalfW, L.waistY},
      {kX - L.hipHalfW, L.hipY},
      {kX - L.hipHalfW + 2, L.crotchY + 10},
      {L.kneeX - 26 - e, L.kneeY - 60},
      {L.kneeX - 24 - e, L.kneeY},
      {L.kneeX - 26 - e, L.kneeY + 60},
      {L.ankleX - 18 - e, L.ankleY - 30},
      {L.ankleX - 16 - e, L.ankleY},
      {L.footX - 22, L.soleY - 22},
      draw::Sharp(L.footX - 16, L.soleY - 2),
      {L.footX + 4, L.soleY + 2},
      draw::Sharp(L.footX + 22, L.soleY - 2),
      {L.footX + 24, L.soleY - 24},
      {L.ankleX + 16 + e, L.ankleY - 6},
      {L.ankleX + 18 + e, L.ankleY - 50},
      {L.kneeX + 24 + e, L.kneeY + 50},
      {L.kneeX + 23 + e, L.kneeY},
      {kX - 12 + e * 0.5, L.kneeY - 90},
      draw::Sharp(kX, L.crotchY + 8),
  };
  return draw::Symmetric(left, kX);
}

// The outer edge of the arm is pushed out by limbExtra and the inner edge in, so a sturdier
// arm stays centred on the same line the sleeves follow.
std::vector<Pt> Arm(const Landmarks& L) {
  const double e = L.limbExtra;
  return {{L.shoulderX + 22, L.shoulderY - 2},
          {L.shoulderX - 8 - e, L.shoulderY + 22},
          {L.elbowX - 4 - e, L.elbowY - 40},
          {L.elbowX - 10 - e, L.elbowY + 10},
          {L.wristX - 10 - e, L.wristY - 10},
          {L.wristX + 12 + e, L.wristY + 4},
          {L.elbowX + 20 + e, L.elbowY + 14},
          {L.elbowX + 24 + e, L.elbowY - 40},
          {L.shoulderX + 34, L.shoulderY + 70}};
}

// Gloves are drawn on the same points (clothes/Limbs HandShape), so they always cover it.
std::vector<Pt> Hand(const Landmarks& L) {
  const double x = L.wristX, y = L.handY, cx = x + 2, cy = y - 2, k = L.handScale;
  std::vector<Pt> pts{{x - 12, y - 40}, {x - 19, y - 12}, {x - 17, y + 16}, {x - 4, y + 32},
                      {x + 12, y + 28}, {x + 20, y + 6},  {x + 24, y - 14}, {x + 17, y - 20},
                      {x + 14, y - 36}};
  for (Pt& p : pts) p = Pt{cx + (p.x - cx) * k, cy + (p.y - cy) * k, p.sharp};
  return pts;
}

void Body(cairo_t* cr, const Landmarks& L, bool male, const Color& skin, const Color& blush) {
  const Color outline = draw::OutlineOf(skin);
  const Color shadow = draw::ShadowOf(skin);
  draw::Shade shade{.fill = skin, .outline = outline, .lineWidth = 3.5, .highlight = false};

  // Arms behind the torso, each mirrored twin drawn from the same points.
  for (int side = 0; side < 2; ++side) {
    cairo_save(cr);
    if (side == 1) draw::MirrorCanvas(cr, kX);
    draw::Shaded(cr, [&](cairo_t* c) { draw::SmoothClosed(c, Arm(L)); }, shade);
    cairo_restore(cr);
  }

  // Torso and legs as one outline, so there is no seam at the hips.
  const auto torso = TorsoAndLegs(L);
  draw::Shade torsoShade = shade;
  torsoShade.shiftX = -9;
  torsoShade.shiftY = -6;
  draw::Shaded(cr, [&](cairo_t* c) { draw::SmoothClosed(c, torso); }, torsoShade);
  // Knee hints and the line between the legs above the feet.
  for (int side = 0; side < 2; ++side) {
    cairo_save(cr);
    if (side == 1) draw::MirrorCanvas(cr, kX);
    draw::StrokePath(cr, [&](cairo_t* c) {
      draw::SmoothOpen(c, {{L.kneeX - 8, L.kneeY + 4}, {L.kneeX, L.kneeY + 10}, {L.kneeX + 8, L.kneeY + 4}});
    }, draw::WithAlpha(outline, 0.55), 2.5);
    cairo_restore(cr);
  }
  if (male) {
    // A soft collarbone line reads as a broader chest without drawing muscles.
    for (int side = 0; side < 2; ++side) {
      cairo_save(cr);
      if (side == 1) draw::MirrorCanvas(cr, kX);
      draw::StrokePath(cr, [&](cairo_t* c) {
        draw::SmoothOpen(c, {{kX - 14, L.shoulderY + 14}, {kX - 40, L.shoulderY + 10}, {kX - 62, L.shoulderY + 4}});
      }, draw::WithAlpha(outline, 0.35), 2.5);
      cairo_restore(cr);
    }
  }
  // Navel.
  draw::FillPath(cr, [&](cairo_t* c) { draw::EllipsePath(c, kX, L.waistY + 28, 3, 5); }, draw::WithAlpha(outline, 0.45));

  // Neck, with its shadow under the chin.
  const double n = L.neckHalfW;
  auto neck = [&](cairo_t* c) {
    draw::SmoothClosed(c, {{kX - n, L.chinY - 40}, {kX - n + 2, L.shoulderY - 18}, {kX, L.shoulderY - 8},
                           {kX + n - 2, L.shoulderY - 18}, {kX + n, L.chinY - 40}});
  };
  draw::FillPath(cr, neck, skin);
  draw::Clipped(cr, neck, [&](cairo_t* c) {
    draw::EllipsePath(c, kX, L.chinY + 2, n + 10, 22);
    draw::SetColor(c, shadow);
    cairo_fill(c);
  });
  draw::StrokePath(cr, [&](cairo_t* c) {
    cairo_move_to(c, kX - n, L.chinY - 30);
    cairo_line_to(c, kX - n + 2, L.shoulderY - 18);
    cairo_move_to(c, kX + n, L.chinY - 30);
    cairo_line_to(c, kX + n - 2, L.shoulderY - 18);
  }, outline, 3.2);

  // Ears before the head.
  for (int side = 0; side < 2; ++side) {
    cairo_save(cr);
    if (side == 1) draw::MirrorCanvas(cr, kX);
    draw::Shaded(cr, [&](cairo_t* c) {
      draw::SmoothClosed(c, {{L.earX + 14, L.earY - 26}, {L.earX - 6, L.earY - 28}, {L.earX - 16, L.earY - 6},
                             {L.earX - 10, L.earY + 20}, {L.earX + 10, L.earY + 28}, {L.earX + 18, L.earY + 10}});
    }, draw::Shade{.fill = skin, .outline = outline, .shiftX = -4, .shiftY = -3, .lineWidth = 3.2, .highlight = false});
    draw::StrokePath(cr, [&](cairo_t* c) {
      draw::SmoothOpen(c, {{L.earX + 4, L.earY - 14}, {L.earX - 6, L.earY - 2}, {L.earX + 2, L.earY + 14}});
    }, draw::WithAlpha(outline, 0.6), 2.5);
    cairo_restore(cr);
  }

  // The head: soft shading, one highlight on the upper left of the forehead.
  const auto head = HeadPoints(L, male);
  draw::Shaded(cr, [&](cairo_t* c) { draw::SmoothClosed(c, head); },
               draw::Shade{.fill = skin,
                           .outline = outline,
                           .shiftX = -12,
                           .shiftY = -12,
                           .lineWidth = 3.6,
                           .spot = draw::HighlightSpot{kX - 78, L.headTop + 72, 24, 13, -0.5, 0.45}});

  // The quiet face.
  for (int side = 0; side < 2; ++side) {
    cairo_save(cr);
    if (side == 1) draw::MirrorCanvas(cr, kX);
    // Blush, soft-edged.
    cairo_save(cr);
    draw::SetGradient(cr, draw::Radial(L.cheekX, L.cheekY, 26, draw::WithAlpha(blush, 0.42), draw::WithAlpha(blush, 0)));
    draw::EllipsePath(cr, L.cheekX, L.cheekY, 30, 20);
    cairo_fill(cr);
    cairo_restore(cr);
    // A closed eye: a gentle downward arc; the girl's with a tiny lash at the outer end, the
    // boy's flatter and without one, as his eyes are drawn.
    draw::StrokePath(cr, [&](cairo_t* c) {
      draw::SmoothOpen(c, {{L.eyeX - 22, L.eyeY + 2}, {L.eyeX, L.eyeY + (male ? 9 : 12)}, {L.eyeX + 22, L.eyeY + 2}});
      if (!male) {
        cairo_move_to(c, L.eyeX - 21, L.eyeY + 2);
        cairo_line_to(c, L.eyeX - 29, L.eyeY - 3);
      }
    }, draw::Mix(outline, draw::kInk, 0.5), male ? 4.0 : 3.6);
    cairo_restore(cr);
  }
  // Nose hint and a small smile.
  draw::StrokePath(cr, [&](cairo_t* c) {
    draw::SmoothOpen(c, {{kX - 2, L.noseY - 8}, {kX + 4, L.noseY}, {kX - 1, L.noseY + 5}});
  }, draw::WithAlpha(outline, 0.7), 2.6);
  draw::StrokePath(cr, [&](cairo_t* c) {
    draw::SmoothOpen(c, {{kX - 13, L.mouthY - 3}, {kX, L.mouthY + 5}, {kX + 13, L.mouthY - 3}});
  }, draw::Mix(outline, draw::Hex("#C0506A"), 0.4), 3.2);

  // Hands in front of the body.
  for (int side = 0; side < 2; ++side) {
    cairo_save(cr);
    if (side == 1) draw::MirrorCanvas(cr, kX);
    draw::Shaded(cr, [&](cairo_t* c) { draw::SmoothClosed(c, Hand(L)); },
                 draw::Shade{.fill = skin, .outline = outline, .shiftX = -5, .shiftY = -5, .lineWidth = 3.2, .highlight = false});
    draw::StrokePath(cr, [&](cairo_t* c) {
      draw::SmoothOpen(c, {{L.wristX + 4, L.handY + 6}, {L.wristX + 2, L.handY + 20}});
      draw::SmoothOpen(c, {{L.wristX - 6, L.handY + 8}, {L.wristX - 8, L.handY + 22}});
    }, draw::WithAlpha(outline, 0.5), 2.2);
    cairo_restore(cr);
  }
}

void SkinIcon(cairo_t* cr, const Color& skin, const Color& blush) {
  const Color outline = draw::OutlineOf(skin);
  draw::Shaded(cr, [](cairo_t* c) {
    draw::SmoothClosed(c, {{60, 10}, {100, 22}, {110, 62}, {96, 100}, {60, 110}, {24, 100}, {10, 62}, {20, 22}});
  }, draw::Shade{.fill = skin, .outline = outline, .shiftX = -8, .shiftY = -8, .lineWidth = 4,
                 .spot = draw::HighlightSpot{40, 36, 14, 8, -0.6, 0.55}});
  for (double x : {38.0, 82.0}) {
    draw::FillPath(cr, [x](cairo_t* c) { draw::EllipsePath(c, x, 74, 11, 6); }, draw::WithAlpha(blush, 0.45));
  }
}

}  // namespace

std::vector<ItemDef> Skins(bool male) {
  std::vector<ItemDef> out;
  const Landmarks& L = LandmarksFor(male);
  const auto& tones = SkinTones();
  for (size_t i = 0; i < tones.size(); ++i) {
    ItemDef item;
    item.info.name = ItemName("sk", static_cast<int>(i));
    item.info.category = "sk";
    item.info.isDefault = i == 0;
    const Color skin = draw::Hex(tones[i].hex);
    const Color blush = draw::Mix(draw::Hex(tones[i].blush), skin, 0.15);
    item.info.hexColor = draw::ToHex(skin);
    item.sprites.push_back(AvatarSprite(item.info.name, [&L, male, skin, blush](cairo_t* cr) { Body(cr, L, male, skin, blush); }));
    item.sprites.push_back(SpriteDef{"icon_" + item.info.name, 120, 120, 0.5, 0.5,
                                     [skin, blush](cairo_t* cr) { SkinIcon(cr, skin, blush); }});
    out.push_back(std::move(item));
  }
  return out;
}

}  // namespace contentgen::dressup::body
