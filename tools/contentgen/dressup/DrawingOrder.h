#pragma once
// The order the avatar's layers are stacked in, back to front, and which categories are
// pairs. The avatar template and the previews both follow it, so any combination of items
// looks right.

#include <string>
#include <vector>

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

}  // namespace contentgen::dressup
