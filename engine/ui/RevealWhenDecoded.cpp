#include "engine/ui/RevealWhenDecoded.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {

void RevealWhenDecoded::Awake() {
  group_ = GetComponent<CanvasGroup>();
  if (group_ == nullptr) group_ = GetGameObject().AddComponent<CanvasGroup>();
  group_->alpha = 0;  // hidden before the first frame that could draw it
}

void RevealWhenDecoded::Start() { Begin(); }

void RevealWhenDecoded::HideUntilDecoded() {
  StopRoutine(reveal_);
  Begin();
}

void RevealWhenDecoded::Begin() {
  // The sprites are set by now (whoever asked did so after choosing them).
  textures_.clear();
  revealed_ = false;
  for (Image* image : GetGameObject().GetComponentsInChildren<Image>(true)) {
    const std::shared_ptr<Sprite>& sprite = image->GetSprite();
    if (sprite == nullptr || sprite->texture == nullptr) continue;
    if (std::find(textures_.begin(), textures_.end(), sprite->texture) != textures_.end()) continue;
    textures_.push_back(sprite->texture);
  }
  if (AllDecoded()) {
    // Nothing to wait for: shown from this frame on, without a fade.
    group_->alpha = 1;
    revealed_ = true;
    return;
  }
  group_->alpha = 0;
  for (const std::shared_ptr<Texture>& texture : textures_) texture->StartDecode();
  reveal_ = StartRoutine(Reveal());
}

bool RevealWhenDecoded::AllDecoded() const {
  return std::all_of(textures_.begin(), textures_.end(),
                     [](const std::shared_ptr<Texture>& texture) { return texture->IsDecoded() || texture->IsUploaded(); });
}

Routine RevealWhenDecoded::Reveal() {
  co_await WaitUntil{[this] { return AllDecoded(); }};
  revealed_ = true;
  for (float shown = 0; shown < fadeSeconds; shown += Time::DeltaTime()) {
    group_->alpha = fadeSeconds > 0 ? shown / fadeSeconds : 1;
    co_await NextFrame{};
  }
  group_->alpha = 1;
}

}  // namespace engine
