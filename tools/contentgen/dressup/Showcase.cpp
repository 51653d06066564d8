// The title's two dressed avatars, baked whole into two interface sprites: the title shows
// them without holding a page of either wardrobe.

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

#include "tools/contentgen/Modules.h"
#include "tools/contentgen/dressup/DrawingOrder.h"
#include "tools/contentgen/dressup/ItemDef.h"
#include "tools/contentgen/dressup/Landmarks.h"

namespace contentgen {

namespace {

// Half the avatar canvas: the title stands them 600 units tall.
constexpr double kShowcaseScale = 0.5;

SpriteDef Showcase(const std::string& name, const std::string& gender, dressup::Outfit outfit) {
  return SpriteDef{name, dressup::kCanvasW * kShowcaseScale, dressup::kCanvasH * kShowcaseScale, 0.5, 0.5,
                   [gender, outfit](cairo_t* cr) {
                     const std::vector<dressup::ItemDef> items = dressup::AllItems(gender);
                     cairo_scale(cr, kShowcaseScale, kShowcaseScale);
                     dressup::DrawOutfit(cr, outfit, [&items](const std::string& item) -> const SpriteDef* {
                       for (const dressup::ItemDef& def : items)
                         if (def.info.name == item) return &def.sprites.front();
                       return nullptr;
                     });
                   }};
}

}  // namespace

std::vector<SpriteDef> ShowcaseSprites() {
  // A fairy in a party dress, and a boy ready for the park.
  return {Showcase("showcase_her", "female",
                   {{"sk", "sk_00"}, {"bh", "bh_03"}, {"fh", "fh_03"}, {"ey", "ey_04"}, {"eb", "eb_01"}, {"mo", "mo_02"},
                    {"ch", "ch_01"}, {"dr", "dr_02"}, {"wi", "wi_01"}, {"so", "so_02"}, {"sh", "sh_03"}}),
          Showcase("showcase_him", "male",
                   {{"sk", "sk_02"}, {"fh", "fh_02"}, {"ey", "ey_03"}, {"eb", "eb_02"}, {"mo", "mo_01"}, {"in", "in_03"},
                    {"to", "to_03"}, {"bo", "bo_03"}, {"so", "so_01"}, {"sh", "sh_02"}, {"ha", "ha_02"}})};
}

}  // namespace contentgen
