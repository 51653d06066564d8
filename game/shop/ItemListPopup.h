#pragma once
// ItemListPopup: the list of what a pack or a gacha holds ("Purchases/ItemListPopup").
// Pack entries show each item on a background that tells its kind; gacha entries mark
// the items already won, and the title counts them.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/BaseSpriteModel.h"
#include "game/shop/ShopSprite.h"
#include "game/ui/BasePopup.h"

namespace engine {
class Text;
}

namespace game {

class ItemListPopup : public BasePopup {
 public:
  static constexpr const char* kTemplatePath = "Purchases/ItemListPopup";

  engine::Ref<engine::Text> packName;
  // Under the title: "Won 3 / 12" for a gacha's list, empty for a pack's.
  engine::Ref<engine::Text> progress;

  static ItemListPopup* Show(const std::vector<ShopSprite>& packs, const std::string& label);
  static ItemListPopup* ShowGachaContent(const SpriteList& gachaSpites, const std::vector<std::string>& gotItems);

 private:
  static ItemListPopup* Open(const std::string& title);
  void ShowList();
};

}  // namespace game
