#pragma once
// RevealWhenDecoded: keeps its subtree invisible until the textures of every image in it
// have decoded (on worker threads), then fades it in; art that is ready shows at once. A picture drawn from big atlas pages
// (the title's dressed avatars) so never makes a frame wait for its pages: the screen comes
// up at once and the picture follows when its art is there.
//
//   auto* reveal = picture->AddComponent<engine::RevealWhenDecoded>();  // after its sprites are set

#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class CanvasGroup;
class Texture;

class RevealWhenDecoded : public Component {
 public:
  float fadeSeconds = 0.25f;

  // IsRevealed: the textures were ready and the fade has begun (or ended).
  bool IsRevealed() const { return revealed_; }

  // HideUntilDecoded: the subtree's images changed (other art): hide it again until their
  // textures have decoded, then fade it in; shown at once when they are ready.
  void HideUntilDecoded();

 protected:
  void Awake() override;
  void Start() override;

 private:
  Routine Reveal();
  bool AllDecoded() const;
  void Begin();

  CanvasGroup* group_ = nullptr;
  std::vector<std::shared_ptr<Texture>> textures_;
  bool revealed_ = false;
  RoutineHandle reveal_;
};

}  // namespace engine
