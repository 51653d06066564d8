// The interface atlas ("UIAtlas") and the application icon.

#include <algorithm>
#include <set>
#include <stdexcept>

#include "tools/contentgen/Modules.h"
#include "tools/contentgen/catalog/CatalogBuilder.h"
#include "tools/contentgen/ui/UiParts.h"

namespace contentgen {

namespace {

// The pack cards follow the shop rules, so every card the shop names is drawn.
std::vector<ui::PackCardInfo> PackCardsOfRules(const nlohmann::json& rules) {
  std::vector<ui::PackCardInfo> cards;
  std::set<std::string> seen;
  for (const nlohmann::json& pack : rules.value("packs", nlohmann::json::array())) {
    ui::PackCardInfo card;
    card.image = pack.at("image").get<std::string>();
    if (!seen.insert(card.image).second) continue;
    for (const char* kind : {"female", "male", "room"}) {
      for (const nlohmann::json& pick : pack.value(kind, nlohmann::json::array())) {
        card.categories.push_back(pick.at("category").get<std::string>());
      }
    }
    cards.push_back(std::move(card));
  }
  return cards;
}

}  // namespace

AtlasDef UiAtlas() {
  AtlasDef atlas;
  atlas.resourcePath = "UIAtlas";
  for (auto group : {ui::IconSprites(), ui::ControlSprites(), ui::TitleSprites(), ui::FeatureSprites(), ui::ShopSprites(),
                     ui::BoothSprites(), ui::PackCards(PackCardsOfRules(catalog::ReadCatalogueRules())),
                     ShowcaseSprites()}) {
    for (SpriteDef& sprite : group) atlas.sprites.push_back(std::move(sprite));
  }
  std::sort(atlas.sprites.begin(), atlas.sprites.end(),
            [](const SpriteDef& a, const SpriteDef& b) { return a.name < b.name; });
  // What the splash and the title show (the house banner's art included): the first frame
  // decodes this small page alone.
  atlas.firstPage = {"logo",          "button_language", "sound",     "noSound",     "button_settings",
                     "button_exit",   "button_wide_pink", "button_pill", "panel_inner", "app_icon",
                     "pack_01",       "pack_03",          "tap_target",  "buttonPink_close"};
  return atlas;
}

// 512 x 512 at the reference density, 256 x 256 at half density.
TextureDef ApplicationIcon() {
  return TextureDef{"Icon/frillora", 512, 512, [](cairo_t* cr) { ui::DrawApplicationIcon(cr, 512); }};
}

}  // namespace contentgen
