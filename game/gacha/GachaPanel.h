#pragma once
// GachaPanel: the gacha page: the price, a preview of sample items, the rules, the content
// lists of the three catalogues and the draw. While a draw's result is on screen a second
// press is ignored, and the interstitial or review prompt the draw earned waits until the
// result has been closed. Before a draw the page shows each catalogue's odds and how many
// of its items are still to win.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/core/BaseSpriteModel.h"

namespace engine {
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class GachaPanel : public engine::Component {
 public:
  // The preview strip as the page shows it; its samples are scaled as a whole to fit it.
  static constexpr engine::Vector2 kPreviewSize{900, 220};

  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::Text> gachaPriceLabel;
  // One line under each content button: odds and what is still to win.
  engine::Ref<engine::Text> femaleProgress;
  engine::Ref<engine::Text> maleProgress;
  engine::Ref<engine::Text> roomProgress;

  void Setup(const SpriteList& list);
  void OnRule();
  void OnFemaleDetail();
  void OnMaleDetail();
  void OnRoomDetail();
  void OnItemList(const std::string& type);
  void OnDrawGacha();
  bool IsShowingResult() const { return showingResult; }
  // ShowProgress: the odds and still-to-win lines, read afresh.
  void ShowProgress();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void EndResult();

  bool showingResult = false;
};

}  // namespace game
