#pragma once
// DressupTemplates: the screen templates of the dress-up screen, registered by resource
// path — the avatar, an item of the grid, a colour button, a save slot, a big menu button
// and a category button.

namespace game {

class DressupTemplates {
 public:
  // Register: registers every template; calling it again changes nothing.
  static void Register();
};

}  // namespace game
