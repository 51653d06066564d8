/*
 * Holds the fixed stacking list and paints an outfit by following it. DrawOutfit looks up each
 * layer's chosen item, asks the caller's find for its sprite, and runs the sprite's draw function
 * once, or twice for pairs. Later layers cover earlier ones, so moving an entry changes what hides
 * what.
 */
#include "tools/contentgen/dressup/DrawingOrder.h"

#include <algorithm>

#include "tools/contentgen/draw/Draw.h"
#include "tools/contentgen/dressup/Landmarks.h"

namespace contentgen::dressup {

const std::vector<Layer>& DrawingOrder() {
  // Built once on first use, so the returned reference stays valid.
  static const std::vector<Layer> order{
      {"wi", true},  {"ta", true},  {"bh", false}, {"rb", false}, {"th", true},  {"sk", false},
      {"so", true},  {"sh", true},  {"bo", false}, {"in", false}, {"dr", false}, {"to", false},
      {"gl", true},  {"ne", false}, {"ba", false}, {"eb", true},  {"ey", true},  {"ch", true},
      {"fp", false}, {"mo", false}, {"gs", false}, {"fa", false}, {"mh", true},  {"ea", true},
      {"ph", true},  {"fh", false}, {"ho", true},  {"hr", true},  {"ha", false}};
  return order;
}

bool IsPairCategory(const std::string& code) {
  const auto& order = DrawingOrder();
  return std::any_of(order.begin(), order.end(), [&](const Layer& l) { return l.pair && l.code == code; });
}

void DrawOutfit(cairo_t* cr, const Outfit& outfit, const std::function<const SpriteDef*(const std::string&)>& find) {
  // Walks the list rather than the outfit, whose map iterates alphabetically. A code missing from
  // the list is not drawn.
  for (const Layer& layer : DrawingOrder()) {
    auto chosen = outfit.find(layer.code);
    if (chosen == outfit.end()) continue;
    const SpriteDef* sprite = find(chosen->second);
    if (sprite == nullptr || !sprite->draw) continue;
    cairo_save(cr);
    sprite->draw(cr);
    cairo_restore(cr);
    if (layer.pair) {
      cairo_save(cr);
      // Reflects about x = 300, so a cheek drawn at 206 reappears at 394. The restore keeps the
      // flip from reaching the next layer.
      draw::MirrorCanvas(cr, kCenterX);
      sprite->draw(cr);
      cairo_restore(cr);
    }
  }
}

}  // namespace contentgen::dressup
