#pragma once
// DecoPanel: the photo booth's sliding item panel. It lists the room items of one
// category (the owned decorations, pets or emoticons, or every text bubble) and hands a
// pick to the booth, which places it.

#include <functional>
#include <memory>
#include <string>

#include "game/ui/BasePanel.h"

namespace engine {
struct Sprite;
class Text;
}  // namespace engine

namespace game {

class DecoPanel : public BasePanel {
 public:
  using SpriteAction = std::function<void(const std::shared_ptr<engine::Sprite>&)>;

  SpriteAction chooseItem;          // a decoration, pet or emoticon was picked
  SpriteAction showEditTextAction;  // a text bubble was picked
  engine::Ref<engine::Text> title;  // the list's name (may be unset)

  void Show(const std::string& mode);
  void OnClickItem(const std::shared_ptr<engine::Sprite>& item);
  // OnSwitchMode: emoticons lead to text bubbles; any other list to emoticons.
  void OnSwitchMode();
  const std::string& CurrentMode() const { return currentMode; }

  // Title: the panel's heading for a category, in the display language.
  static std::string TitleOf(const std::string& mode);

 protected:
  void Start() override;

 private:
  std::string currentMode;
};

}  // namespace game
