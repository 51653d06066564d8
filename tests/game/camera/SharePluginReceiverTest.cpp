// The receiver of a scene's camera actions on its own: its object's name, and that its own
// Share outside a development editor hides but never brings the menus back by itself (the
// helper's completion does that).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/camera/PluginReceiver.h"
#include "game/ui/ScreenFixture.h"

namespace gametest {
namespace {

class PluginReceiverTest : public ScreenTest {
 protected:
  PluginReceiverTest() {
    receiver = engine::GameObject::Create("Receiver")->AddComponent<game::PluginReceiver>();
    receiver->beforeAction = [this] { events.push_back("before"); };
    receiver->afterAction = [this] { events.push_back("after"); };
  }
  game::PluginReceiver* receiver = nullptr;
  std::vector<std::string> events;
};

TEST_F(PluginReceiverTest, RenamesItsObjectWhenItStarts) {
  Frames(1);
  EXPECT_EQ(receiver->GetGameObject().GetName(), game::PluginReceiver::kObjectName);
  EXPECT_EQ(runtime.FindObject("PluginListenerObject"), &receiver->GetGameObject());
}

TEST_F(PluginReceiverTest, ShareRunsOnlyTheBeforeActionOutsideAnEditor) {
  receiver->Share();
  EXPECT_EQ(events, (std::vector<std::string>{"before"}));
  Frames(60);  // well past the half second the receiver waits
  EXPECT_EQ(events, (std::vector<std::string>{"before"}));
  receiver->ShareScreenShotComplete("done");
  EXPECT_EQ(events, (std::vector<std::string>{"before", "after"}));
}

TEST_F(PluginReceiverTest, ActionsLeftUnsetAreSkipped) {
  receiver->beforeAction = nullptr;
  receiver->afterAction = nullptr;
  receiver->Share();
  receiver->ShareScreenShotComplete("done");
  Frames(60);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace gametest
