#pragma once
// ShopScene: the scene "Shop", reached from the dress-up screen's shop button: the money
// bar, a back button and a sideways carousel of three pages: the item shop, the packs and
// the gacha.

namespace game {

struct ShopScene {
  static constexpr const char* kName = "Shop";
  // Register: the templates the scene and its pages are made of.
  static void Register();
  static void Build();
};

}  // namespace game
