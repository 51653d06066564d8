#include "game/dressup/ShowcaseAvatars.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/RevealWhenDecoded.h"
#include "game/core/GameServices.h"
#include "game/core/Gender.h"
#include "game/dressup/AvatarPicture.h"
#include "game/dressup/AvatarTemplate.h"
#include "game/model/MainGameModel.h"

namespace game {
namespace {

// A fairy in a party dress, and a boy ready for the park.
const Outfit& HerOutfit() {
  static const Outfit outfit{{"sk", "sk_00"}, {"bh", "bh_03"}, {"fh", "fh_03"}, {"ey_2", "ey_04"}, {"eb_2", "eb_01"},
                             {"mo", "mo_02"}, {"ch_2", "ch_01"}, {"dr", "dr_02"}, {"wi_2", "wi_01"}, {"so_2", "so_02"},
                             {"sh_2", "sh_03"}};
  return outfit;
}

const Outfit& HisOutfit() {
  static const Outfit outfit{{"sk", "sk_02"}, {"fh", "fh_02"}, {"ey_2", "ey_03"}, {"eb_2", "eb_02"}, {"mo", "mo_01"},
                             {"in", "in_03"}, {"to", "to_03"}, {"bo", "bo_03"}, {"so_2", "so_01"}, {"sh_2", "sh_02"},
                             {"ha", "ha_02"}};
  return outfit;
}

void Place(engine::GameObject* parent, const std::string& name, Gender gender, const Outfit& outfit,
           float x, float height) {
  engine::GameObject* object = engine::Templates::Instantiate(AvatarTemplate::kPicturePath, parent);
  if (object == nullptr) return;
  object->SetName(name);
  engine::Transform& t = object->GetTransform();
  const float scale = height / AvatarTemplate::kCanvasSize.y;
  t.SetAnchors({0.5f, 0}, {0.5f, 0});
  t.SetPivot({0.5f, 0});
  t.SetAnchoredPosition({x, 0});
  t.SetLocalScale({scale, scale, 1});
  // Straight from the gender's atlas: the title comes before the game model is made. The
  // title needs both wardrobes' pages while it shows.
  std::shared_ptr<engine::SpriteAtlas> atlas = engine::Resources::LoadAtlas(DressupAtlasPath(gender));
  GameServices::NeedAtlas(DressupAtlasPath(gender));
  static const Outfit none;
  if (auto* picture = object->GetComponent<AvatarPicture>(); picture != nullptr && atlas)
    picture->Show(outfit, [&atlas](const std::string& item) { return atlas->GetSprite(item); }, none);
  // Their pages are big; the title comes up at once and the avatars join it when decoded.
  object->AddComponent<engine::RevealWhenDecoded>();
}

}  // namespace

void ShowcaseAvatars::Build(engine::GameObject* parent, float height) {
  const float half = AvatarTemplate::kCanvasSize.x * height / AvatarTemplate::kCanvasSize.y * 0.5f;
  Place(parent, "Her", Gender::Female, HerOutfit(), -half - 20, height);
  Place(parent, "Him", Gender::Male, HisOutfit(), half + 20, height);
}

}  // namespace game
