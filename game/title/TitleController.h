#pragma once
// TitleController: the title screen. It starts the ads, lists the maker's other apps,
// checks the internet once and leads into the game.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class TitleController : public engine::Component {
 public:
  engine::Ref<engine::ScrollRect> scroll;  // may be absent
  engine::Ref<engine::Text> moreAppText;
  engine::Ref<engine::Text> playNow;
  engine::Ref<engine::Text> privacy;
  // The strip with its caption; hidden while there is no other app to show.
  engine::Ref<engine::GameObject> moreAppsBlock;

  // OnGamePlay: into the dress-up screen, when the internet requirement is met and the
  // player's files are ready (PlayerDataGate tells what stands in the way otherwise).
  static void OnGamePlay();
  static void OnMoreApp();
  static void OnPrivacyPolicy();
  static void OnTwitter();
  static void OnChangeLanguage();
  static void OnExit();

 protected:
  void Start() override;
};

}  // namespace game
