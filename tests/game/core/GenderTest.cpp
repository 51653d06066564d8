#include "game/core/Gender.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::Gender;

TEST(Gender, StoredNamesAndNamesReadFromOutside) {
  EXPECT_EQ(game::GenderName(Gender::Female), "female");
  EXPECT_EQ(game::GenderName(Gender::Male), "male");
  // Only the exact stored name selects the female avatar; anything else is the male one.
  const struct {
    std::string name;
    Gender expected;
  } cases[] = {{"female", Gender::Female}, {"male", Gender::Male},   {"FEMALE", Gender::Male},
               {"", Gender::Male},         {"room", Gender::Male},   {"female ", Gender::Male}};
  for (const auto& c : cases) EXPECT_EQ(game::GenderFromName(c.name), c.expected) << '"' << c.name << '"';
  EXPECT_EQ(game::OtherGender(Gender::Female), Gender::Male);
  EXPECT_EQ(game::OtherGender(Gender::Male), Gender::Female);
}

}  // namespace
