#pragma once
// SimpleImage: the template "Prefabs/SimpleImage", a plain picture that the shop's gacha
// preview and the photo booth's placed objects both make: 100 units square until its
// sprite gives it a size, catching no touches unless its user makes it.

namespace game::ui {

inline constexpr const char* kSimpleImagePath = "Prefabs/SimpleImage";

// RegisterSimpleImage: registers the template; every scene that uses it calls this, and
// the one builder makes registering it again harmless.
void RegisterSimpleImage();

}  // namespace game::ui
