#pragma once
// RunOutfits: what the player was wearing on the dress-up screen, kept for the rest of the
// run: each gender's outfit and the gender dressed last. A trip to the shop, the money
// game or the photo booth (which rebuild the dress-up screen on return, and whose avatar
// views reuse the equip status) then loses no unsaved dressing. A new start begins with
// nothing kept, so the screen opens on the starting outfit.

#include <optional>
#include <string>

#include "game/core/Gender.h"
#include "game/dressup/AvatarSlot.h"

namespace game {

class RunOutfits {
 public:
  static void Keep(Gender gender, const Outfit& outfit);
  // Find: the outfit kept for `gender`, or null before the player dressed that gender.
  static const Outfit* Find(Gender gender);
  static void KeepGender(Gender gender);
  static std::optional<Gender> LastGender();
  // Clear: forgets everything, as a new start would (tests).
  static void Clear();
};

}  // namespace game
