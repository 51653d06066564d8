#pragma once
// AvatarPicture: the avatar's stack of images showing a stored outfit as the dress-up
// screen would show it after loading it, for pictures of avatars (the title's showcase,
// save slot cards). It never applies the outfit rules and never touches the equip status
// or the side modes, so it may stand anywhere while the player dresses.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/ExtensionMethods.h"
#include "game/dressup/AvatarSlot.h"

namespace engine {
class Image;
}

namespace game {

class AvatarPicture : public engine::Component {
 public:
  // AddLayer: the next image of the stack, back to front (set by the template).
  void AddLayer(const std::string& code, int side, engine::Image* image);

  // Show: the gender's items of `outfit` on their images, every other image empty.
  void Show(Gender gender, const Outfit& outfit);
  // Show: the same with the sprites and the starting outfit given, so a picture needs no
  // game model (the title shows its avatars before the player's files are read).
  void Show(const Outfit& outfit, const std::function<SpritePtr(const std::string&)>& lookup, const Outfit& starting);

  // WornItems: the item each layer of AvatarTemplate::Stack() shows for `outfit` ("" for
  // none): entries in order, a later one winning; a pair entry of side 2 on both images;
  // entries the avatar cannot show skipped; an outfit without dress and inner shows the
  // starting outfit, one without skin the starting skin.
  static std::vector<std::string> WornItems(const Outfit& outfit);
  static std::vector<std::string> WornItems(const Outfit& outfit, const Outfit& starting);

 private:
  struct Layer {
    std::string code;
    int side;
    engine::Ref<engine::Image> image;
  };
  std::vector<Layer> layers;
};

}  // namespace game
