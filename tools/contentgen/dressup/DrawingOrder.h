#pragma once
// The order the avatar's layers are stacked in, back to front, and which categories are
// pairs. The avatar template and the previews both follow it, so any combination of items
// looks right.

#include <cairo.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/contentgen/ArtTypes.h"

namespace contentgen::dressup {

struct Layer {
  std::string code;
  bool pair;  // shown as a left image and its mirrored right twin
};

// Back to front: wings, tails, back hair, ribbon back, tail hair, body skin, socks, shoes,
// bottom, inner, dress, top, gloves, neck, body accessory, eyebrows, eyes, cheeks, face
// paint, mouth, glasses, face cover, mid hair, earrings, point hair, front hair, horns,
// hair ribbons, hat.
const std::vector<Layer>& DrawingOrder();
bool IsPairCategory(const std::string& code);

// DrawOutfit: the outfit's items (category code -> item name) stacked in drawing order on
// the 600 x 1200 avatar canvas, each pair item with its mirrored twin. `find` gives an
// item's sprite by name; an item it does not know is left out.
using Outfit = std::map<std::string, std::string>;
void DrawOutfit(cairo_t* cr, const Outfit& outfit, const std::function<const SpriteDef*(const std::string&)>& find);

}  // namespace contentgen::dressup
