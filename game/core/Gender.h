#pragma once
// Gender: which of the two avatars (and wardrobes) a call is about. Code passes the enum;
// the stored name ("female", "male") appears only where a file name, a save, a slot
// name or a catalogue's item type is written or read.

#include <string>
#include <string_view>

namespace game {

enum class Gender { Female, Male };

// GenderName: the stored name, as file names and item types spell it.
const std::string& GenderName(Gender gender);
// GenderFromName: "female" is the female avatar; any other name (read from outside)
// selects the male one, as the saves and catalogues have always been read.
Gender GenderFromName(std::string_view name);
// OtherGender: the gender switch of the dress-up screen.
constexpr Gender OtherGender(Gender gender) { return gender == Gender::Female ? Gender::Male : Gender::Female; }
// DressupAtlasPath: the resource path of the gender's dress-up atlas (every item sprite).
const std::string& DressupAtlasPath(Gender gender);

}  // namespace game
