#pragma once
// BackgroundControl: the photo booth's room background. It shows the background chosen
// last (when that is still an owned background with a picture) and cycles through the
// owned backgrounds with the background button.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RawImage;
}

namespace game {

class BackgroundControl : public engine::Component {
 public:
  static constexpr const char* kTexturePath = "Room/Backgrounds/";

  engine::Ref<engine::RawImage> bg;

  // ChangeBackground: shows "Room/Backgrounds/<bgName>"; false, and the background on
  // screen stays, when there is no such picture.
  bool ChangeBackground(const std::string& bgName);
  // OnChangeBackground: the next owned background, which is also remembered.
  void OnChangeBackground();
  const std::string& Shown() const { return shown; }

 protected:
  void Start() override;

 private:
  std::string shown;
};

}  // namespace game
