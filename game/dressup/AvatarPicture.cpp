/*
 * Works out which item each layer of the avatar's stack shows for an outfit, and puts those
 * sprites on the images. Resolve turns outfit entries into a list parallel to
 * AvatarTemplate::Stack(), WornItems adds the starting outfit or skin where needed, and Show
 * matches that list to the layers added earlier by code and side.
 */
#include "game/dressup/AvatarPicture.h"

#include <charconv>

#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/dressup/AvatarTemplate.h"
#include "game/dressup/Category.h"
#include "game/model/MainGameModel.h"

namespace game {
namespace {

// Put: `name` on every layer of `code` and `side` (2: both sides).
void Put(std::vector<std::string>& worn, const std::string& code, int side, const std::string& name) {
  // Overwrites what a layer already holds, which is how a later entry wins. Layers with a side of
  // 0 or more belong to pairs.
  const std::vector<AvatarTemplate::StackLayer>& stack = AvatarTemplate::Stack();
  for (std::size_t i = 0; i < stack.size(); ++i) {
    const bool sideMatches = side == Category::BothSide ? stack[i].side >= 0 : stack[i].side == side;
    if (stack[i].code == code && sideMatches) worn[i] = name;
  }
}

std::vector<std::string> Resolve(const Outfit& outfit) {
  std::vector<std::string> worn(AvatarTemplate::Stack().size());
  for (const auto& [key, name] : outfit) {
    // An empty name is passed over, so it does not clear an item set by an earlier entry.
    if (name.empty()) continue;
    const std::size_t cut = key.find('_');
    if (cut == std::string::npos) {
      Put(worn, key, Category::NoSide, name);
      continue;
    }
    // A key with a second underscore is skipped whole.
    if (key.find('_', cut + 1) != std::string::npos) continue;
    const std::string text = key.substr(cut + 1);
    int side = 0;  // a side that is not a number counts as the left one, as on the avatar
    // Only leading digits need to parse: "ey_1x" gives side 1, "ey_x" and "ey_" give 0, while
    // "ey_3" is dropped by the range check.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    if (error != std::errc() || end == text.data()) side = 0;
    if (side < 0 || side > 2) continue;
    Put(worn, key.substr(0, cut), side, name);
  }
  return worn;
}

bool Shows(const std::vector<std::string>& worn, const std::string& code) {
  const std::vector<AvatarTemplate::StackLayer>& stack = AvatarTemplate::Stack();
  for (std::size_t i = 0; i < stack.size(); ++i)
    if (stack[i].code == code && !worn[i].empty()) return true;
  return false;
}

}  // namespace

void AvatarPicture::AddLayer(const std::string& code, int side, engine::Image* image) {
  layers.push_back({code, side, image});
}

std::vector<std::string> AvatarPicture::WornItems(const Outfit& outfit) {
  return WornItems(outfit, MainGameModel::Instance().InitialOutfit());
}

std::vector<std::string> AvatarPicture::WornItems(const Outfit& outfit, const Outfit& starting) {
  std::vector<std::string> worn = Resolve(outfit.Empty() ? starting : outfit);
  // The fallback replaces the whole list, so an outfit with only a hat loses the hat too. The skin
  // check comes after it and looks at whichever list was kept.
  if (!Shows(worn, Category::Dress) && !Shows(worn, Category::Inner)) worn = Resolve(starting);
  if (!Shows(worn, Category::Skin))
    if (const std::string* skin = starting.Find(Category::Skin)) Put(worn, Category::Skin, Category::NoSide, *skin);
  return worn;
}

void AvatarPicture::Show(Gender gender, const Outfit& outfit) {
  MainGameModel& model = MainGameModel::Instance();
  Show(outfit, [&model, &gender](const std::string& name) { return model.GetSpriteBy(gender, name); },
       model.InitialOutfit());
}

void AvatarPicture::Show(const Outfit& outfit, const std::function<SpritePtr(const std::string&)>& lookup,
                         const Outfit& starting) {
  const std::vector<std::string> worn = WornItems(outfit, starting);
  const std::vector<AvatarTemplate::StackLayer>& stack = AvatarTemplate::Stack();
  for (const Layer& layer : layers) {
    std::string name;
    // A layer whose code and side match nothing in the stack keeps an empty name and is given a
    // null sprite.
    for (std::size_t i = 0; i < stack.size(); ++i)
      if (stack[i].code == layer.code && stack[i].side == layer.side) name = worn[i];
    ChangeSprite(layer.image.Get(), name.empty() ? nullptr : lookup(name));
  }
}

}  // namespace game
