/*
 * Keeps outfits and the last gender in one static object shared by all callers.
 */
#include "game/dressup/RunOutfits.h"

#include <map>

namespace game {
namespace {

struct Kept {
  std::map<Gender, Outfit> outfits;
  std::optional<Gender> gender;
};

Kept& State() {
  static Kept kept;
  return kept;
}

}  // namespace

void RunOutfits::Keep(Gender gender, const Outfit& outfit) { State().outfits[gender] = outfit; }

// The pointer leads into the map: a later Keep for that gender changes what it points to, and
// Clear invalidates it.
const Outfit* RunOutfits::Find(Gender gender) {
  auto found = State().outfits.find(gender);
  return found != State().outfits.end() ? &found->second : nullptr;
}

void RunOutfits::KeepGender(Gender gender) { State().gender = gender; }

std::optional<Gender> RunOutfits::LastGender() { return State().gender; }

void RunOutfits::Clear() { State() = {}; }

}  // namespace game
