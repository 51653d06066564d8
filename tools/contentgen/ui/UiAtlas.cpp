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
                     ui::BoothSprites(), ui::PackCards(PackCardsOfRules(catalog::ReadCatalogueRules()))}) {
    for (SpriteDef& sprite : group) atlas.sprites.push_back(std::move(sprite));
  }
  std::sort(atlas.sprites.begin(), atlas.sprites.end(),
            [](const SpriteDef& a, const SpriteDef& b) { return a.name < b.name; });
  return atlas;
}

// 512 x 512 at the reference density, 256 x 256 at half density.
TextureDef ApplicationIcon() {
  return TextureDef{"Icon/frillora", 512, 512, [](cairo_t* cr) { ui::DrawApplicationIcon(cr, 512); }};
}

}  // namespace contentgen
