#pragma once
// PalleteButton: one colour of a colour family in the palette strip; pressing it puts
// that colour of the item on the avatar.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/Gender.h"

namespace engine {
class Image;
}

namespace game {

class PalleteButton : public engine::Component {
 public:
  static constexpr const char* kPath = "Dressup/PalleteButton";

  engine::Ref<engine::Image> icon;
  std::string spriteId;
  std::function<void(Gender, std::string, std::string)> callback;
  std::string itemCategory;
  Gender currentGender = Gender::Female;

  // Setup: a colour text that is not "#RRGGBB[AA]" leaves the disc grey, so a bad palette
  // entry stays visible and usable instead of vanishing.
  void Setup(Gender gender, const std::string& id, const std::string& color, const std::string& category,
             std::function<void(Gender, std::string, std::string)> action);
  void Choose();

 protected:
  void Awake() override;
};

}  // namespace game
