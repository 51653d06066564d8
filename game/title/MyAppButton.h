#pragma once
// MyAppButton: one of the maker's other apps in the title screen's strip
// ("Prefabs/MyAppButton"); a tap opens its store page.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/MyApp.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class MyAppButton : public engine::Component {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/MyAppButton";

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> label;
  std::string url;

  void SetContent(const MyApp& app);
  void OnClick();
};

}  // namespace game
