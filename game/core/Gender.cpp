/*
 * Maps a gender to its stored name and atlas path, and a name back to a gender. The strings are
 * function statics, so returned references stay valid after the call.
 */
#include "game/core/Gender.h"

namespace game {

const std::string& GenderName(Gender gender) {
  static const std::string female = "female";
  static const std::string male = "male";
  return gender == Gender::Female ? female : male;
}

// The match is exact, so "Female" gives Male.
Gender GenderFromName(std::string_view name) { return name == "female" ? Gender::Female : Gender::Male; }

const std::string& DressupAtlasPath(Gender gender) {
  static const std::string female = "Dressup/FemaleDressupAtlas";
  static const std::string male = "Dressup/MaleDressupAtlas";
  return gender == Gender::Female ? female : male;
}

}  // namespace game
